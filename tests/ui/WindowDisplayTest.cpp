#include "ui/WindowDisplay.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <optional>

namespace {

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
    display.Apply(1100, 700, false);
    EXPECT_FALSE(display.IsFullScreen());
    EXPECT_EQ(window.size(), QSize(1100, 700));
}

TEST(WindowDisplay, TheFirstWindowSizeFitsTheScreensFreeArea) {
    const struct {
        QSize available;
        std::optional<QSize> first;
    } cases[] = {
        {{1920, 1040}, QSize(1280, 720)}, {{1280, 720}, QSize(1280, 720)}, {{1280, 719}, QSize(1024, 600)},
        {{1366, 700}, QSize(1024, 600)},  {{1024, 600}, QSize(1024, 600)}, {{1024, 570}, std::nullopt},
        {{800, 600}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowDisplay::FirstWindowSize(c.available), c.first)
            << c.available.width() << "x" << c.available.height();
}

TEST(WindowDisplay, TheWindowOpensInsideItsScreenAndNeverGetsSmallerThanTheLeastResolution) {
    QWidget window;
    const QRect area(0, 24, 1024, 600);
    WindowDisplay::OpenWindow(window, area);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.size(), QSize(1024, 600));
    // Centred in the area, where the platform draws its frame round the window.
    EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft());
    window.resize(320, 200);
    EXPECT_EQ(window.size(), QSize(1024, 600)) << "smaller than the least resolution";
    window.resize(1100, 650);
    EXPECT_EQ(window.size(), QSize(1100, 650));

    QWidget cramped;
    Debug::Capture capture;
    WindowDisplay::OpenWindow(cramped, QRect(0, 0, 1024, 570));
    EXPECT_TRUE(cramped.isFullScreen());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "has no room for a game window of 1024x600"));
    EXPECT_EQ(cramped.minimumSize(), QSize(1024, 600));
}

}  // namespace
