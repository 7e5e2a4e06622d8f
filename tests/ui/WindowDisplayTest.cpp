#include "ui/WindowDisplay.h"

#include "engine/Debug.h"
#include "engine/Prefs.h"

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
    WindowDisplay::OpenWindow(window, QRect(0, 0, 1024, 624), area);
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
    WindowDisplay::OpenWindow(cramped, QRect(0, 0, 1024, 570), QRect(0, 0, 1024, 570));
    EXPECT_TRUE(cramped.isFullScreen());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "has no room for a game window of 1024x600"));
    EXPECT_EQ(cramped.minimumSize(), QSize(1024, 600));
}

// With no window manager, as under Xvfb or on a kiosk, nothing but the game moves its window. With
// one, the frame it draws counts too (openbox's: a title bar of 20, a border of 1 and a bottom edge
// of 5): a title bar off the screen cannot be taken hold of.
TEST(WindowDisplay, AChosenSizeMovesTheWindowInItsFrameIntoTheFreeAreaAndASizeAsLargeAsTheScreenFillsIt) {
    const QRect screen(0, 0, 1920, 1080);
    const QMargins openbox(1, 20, 1, 5);
    const struct {
        const char* name;
        QRect available;
        QSize chosen;
        QMargins frame;
        bool fromFullScreen;
        bool fullScreen;
    } cases[] = {
        {"the screen's size", screen, {1920, 1080}, {}, false, true},
        {"a size hanging off the right and the bottom", screen, {1680, 1050}, {}, false, false},
        {"a size that fits where the window stands", screen, {1366, 768}, {}, false, false},
        {"a size taller than the area above a task bar", {0, 0, 1920, 1040}, {1680, 1050}, {}, false, true},
        // The offscreen platform draws a frame of 2 round a window, as a window manager would.
        {"the area above a task bar, with no room for the frame", {0, 0, 1920, 1040}, {1920, 1040}, {}, false, true},
        {"the area above a task bar, less the frame", {0, 0, 1920, 1040}, {1916, 1036}, {}, false, false},
        {"as tall as the screen in openbox", screen, {1680, 1080}, openbox, false, true},
        {"as tall as the screen in openbox, out of full screen", screen, {1680, 1080}, openbox, true, true},
        {"openbox's frame short of the screen", screen, {1680, 1055}, openbox, false, false},
        // Out of full screen the window has no frame until the window manager draws it again.
        {"openbox's frame short of the screen, out of full screen", screen, {1680, 1055}, openbox, true, false},
        {"hanging off the bottom in openbox", screen, {1366, 900}, openbox, false, false},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(1280, 720);
        window.move(320, 180);
        window.show();
        if (c.fromFullScreen)
            WindowDisplay::FillScreen(window);
        WindowDisplay::ShowAt(window, c.chosen, screen, c.available, c.frame);
        EXPECT_EQ(window.isFullScreen(), c.fullScreen) << c.name;
        if (c.fullScreen)
            continue;
        EXPECT_EQ(window.size(), c.chosen) << c.name;
        const QRect frame = window.frameGeometry();
        const QRect framed = window.geometry().marginsAdded(c.frame);
        EXPECT_TRUE(c.available.contains(frame)) << c.name << ": " << frame.x() << "," << frame.y();
        EXPECT_TRUE(c.available.contains(framed)) << c.name << ": " << framed.x() << "," << framed.y();
        // A window that fits stays where it stood.
        if (c.frame.isNull() && !c.fromFullScreen && c.chosen.width() + 320 <= c.available.width() &&
            c.chosen.height() + 180 <= c.available.height()) {
            EXPECT_EQ(frame.topLeft(), QPoint(320, 180)) << c.name;
        }
    }
}

TEST(WindowDisplay, TheSizeAndFullScreenChosenComeBackAtTheNextStart) {
    const QRect screen(0, 0, 1920, 1080);
    {
        QWidget window;
        WindowDisplay::OpenWindow(window, screen, screen);
        WindowDisplay display(&window);
        display.Apply(1366, 768, false);
    }
    QWidget second;
    WindowDisplay::OpenWindow(second, screen, screen);
    EXPECT_FALSE(second.isFullScreen());
    EXPECT_EQ(second.size(), QSize(1366, 768));
    EXPECT_NEAR(second.frameGeometry().center().x(), screen.center().x(), 2) << "not centred";

    // Full screen from the switch, and out of it to the window's size from before.
    WindowDisplay display(&second);
    display.Apply(1366, 768, true);
    QWidget third;
    WindowDisplay::OpenWindow(third, screen, screen);
    EXPECT_TRUE(third.isFullScreen());
    display.Apply(second.width(), second.height(), false);
    EXPECT_FALSE(second.isFullScreen());
    EXPECT_EQ(second.size(), QSize(1366, 768));

    // The screen's own size chosen: full screen at the next start.
    display.Apply(1920, 1080, false);
    QWidget filled;
    WindowDisplay::OpenWindow(filled, screen, screen);
    EXPECT_TRUE(filled.isFullScreen());

    // A stored size the game cannot take is told of, and the first size serves.
    Prefs::SetInt("WindowWidth", 300);
    QWidget fourth;
    Debug::Capture capture;
    WindowDisplay::OpenWindow(fourth, screen, screen);
    EXPECT_EQ(fourth.size(), QSize(1280, 720));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "the stored window size 300x1080"));
}

}  // namespace
