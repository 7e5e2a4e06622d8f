/*
 * Checks that an operation handed to FirstPaint::Then waits until the window is shown and painted,
 * and then runs a single time.
 */
#include "ui/FirstPaint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window its child covers whole, as the game's window is covered by its layers.
TEST(FirstPaint, TheOperationRunsOnceAfterTheWindowIsFirstPaintedAndNotBefore) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* cover = new QWidget;
    cover->setAutoFillBackground(true);
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    layout->addWidget(cover);
    window.resize(320, 200);
    int runs = 0;
    bool painted = false;
    // The lambda holds references to locals, so it must run before the test function returns.
    FirstPaint::Then(window, [&] {
        ++runs;
        painted = cover->isVisible();
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);
    window.show();
    QElapsedTimer waited;
    waited.start();
    // The 5 s limit turns an operation that never runs into a failed check below instead of an
    // endless loop.
    while (runs == 0 && waited.elapsed() < 5000)
        QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(painted);
    // A forced repaint and a second showing must leave the count at 1.
    window.repaint();
    window.hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
