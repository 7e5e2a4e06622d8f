#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

// A player's drag on the window layer: press on the widget's middle, a first small move, the move
// to the target, a frame, the release there and a frame.
inline void DragOnLayer(QWidget& layer, const QWidget* widget, QPoint target, const std::function<void()>& stepFrame) {
    QApplication::processEvents();
    QWindow* screen = layer.windowHandle();
    const QPoint start = widget->mapTo(&layer, widget->rect().center());
    QTest::mousePress(screen, Qt::LeftButton, {}, start);
    QTest::mouseMove(screen, start + QPoint(12, 0));
    QTest::mouseMove(screen, target);
    stepFrame();
    QTest::mouseRelease(screen, Qt::LeftButton, {}, target);
    stepFrame();
}
