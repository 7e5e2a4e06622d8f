/*
 * Checks WindowDisplay against the real primary screen and a real widget, so the expected sizes
 * are computed from the screen where the test runs. It covers the offered sizes, switching a
 * window, and a display that was given no window.
 */
#include "config/WindowDisplay.h"

#include "engine/Debug.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WindowDisplay, OffersTheCommonSizesThatFitTheScreen) {
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const std::vector<ScreenResolution> resolutions = WindowDisplay().Resolutions();
    for (const ScreenResolution& resolution : resolutions) {
        EXPECT_GE(resolution.width, 1024);
        EXPECT_GE(resolution.height, 600);
        EXPECT_LE(resolution.width, available.width());
        EXPECT_LE(resolution.height, available.height());
    }
    // A screen smaller than 1024x600 must get an empty list, so the loop above passing on nothing
    // is not mistaken for success.
    const bool roomForTheSmallest = available.width() >= 1024 && available.height() >= 600;
    EXPECT_EQ(resolutions.empty(), !roomForTheSmallest);
}

TEST(WindowDisplay, SwitchingResizesTheWindowOrFillsTheScreen) {
    QWidget window;
    window.resize(1280, 720);
    WindowDisplay display(&window);
    EXPECT_EQ(display.CurrentResolution().width, 1280);
    EXPECT_EQ(display.CurrentResolution().height, 720);

    display.Apply(1024, 600, false);
    EXPECT_EQ(window.size(), QSize(1024, 600));
    EXPECT_FALSE(display.IsFullScreen());
    display.Apply(1024, 600, true);
    EXPECT_TRUE(display.IsFullScreen());
    // Leaving full screen and taking a new size happen in one call; the window must not return to
    // the 1024x600 it had before.
    display.Apply(1100, 700, false);
    EXPECT_FALSE(display.IsFullScreen());
    EXPECT_EQ(window.size(), QSize(1100, 700));
}

TEST(WindowDisplay, WithoutAWindowTheScreenSizeIsInUseAndNothingSwitches) {
    WindowDisplay display;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(display.CurrentResolution().width, screen.width());
    EXPECT_EQ(display.CurrentResolution().height, screen.height());
    Debug::Capture capture;
    display.Apply(1024, 600, true);
    // The call is refused with a warning, and the full screen flag must not change either.
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "WindowDisplay: no game window to resize"));
    EXPECT_FALSE(display.IsFullScreen());
}

}  // namespace
