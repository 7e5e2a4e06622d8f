/*
 * Checks which window sizes are offered and what happens while there is no game window. The
 * expected values come from the primary screen at run time, so the tests suit any screen but need
 * a running QGuiApplication.
 */
#include "config/ScreenDisplay.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>

namespace {

TEST(ScreenDisplay, OffersTheCommonSizesThatFitTheScreen) {
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const std::vector<ScreenResolution> resolutions = ScreenDisplay().Resolutions();
    for (const ScreenResolution& resolution : resolutions) {
        EXPECT_GE(resolution.width, 1024);
        EXPECT_GE(resolution.height, 600);
        EXPECT_LE(resolution.width, available.width());
        EXPECT_LE(resolution.height, available.height());
    }
    // The check works both ways: with room for 1024 by 600 at least one size must be offered, and
    // without it none.
    const bool roomForTheSmallest = available.width() >= 1024 && available.height() >= 600;
    EXPECT_EQ(resolutions.empty(), !roomForTheSmallest);
}

TEST(ScreenDisplay, WithoutAWindowTheScreenSizeIsInUseAndNothingSwitches) {
    ScreenDisplay display;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(display.CurrentResolution().width, screen.width());
    EXPECT_EQ(display.CurrentResolution().height, screen.height());
    Debug::Capture capture;
    // Asks for full screen with no window to switch, so IsFullScreen() must still say false
    // afterwards.
    display.Apply(1024, 600, true);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "ScreenDisplay: no game window to resize"));
    EXPECT_FALSE(display.IsFullScreen());
}

}  // namespace
