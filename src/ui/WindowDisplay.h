#pragma once

#include "config/ScreenDisplay.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>

class EventWatcher;

// The desktop's display with the game window on it: switching resizes the game window or turns
// full screen on and off, and the stored preferences keep the size and full screen chosen for the
// next start. Without a window it is the screen alone (nothing can be switched).
class WindowDisplay : public ScreenDisplay {
public:
    explicit WindowDisplay(QWidget* window = nullptr);
    ~WindowDisplay() override;
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    // The game window's first size on a screen with that much free area: 1280 by 720 when it
    // fits, else the least resolution; none when not even that fits.
    static std::optional<QSize> FirstWindowSize(QSize available);
    // Shows the game window for the first time inside the free area of its screen: as chosen at
    // the last switch, else at its first size, centred, or full screen when no size fits; never
    // smaller than the least resolution.
    static void OpenWindow(QWidget& window, const QRect& screen, const QRect& available);
    // Shows the shown window at that size inside the free area, moved in as far as it hangs out;
    // full screen when the size is as large as the screen or, with the frame the window manager
    // draws round it, does not fit its free area. With no window manager to move it, a window left
    // at its corner would hang off the screen. The frame is the larger of the one given (as last
    // seen) and the one the window has now: out of full screen it has none until the window
    // manager draws it again.
    static void ShowAt(QWidget& window, QSize size, const QRect& screen, const QRect& available, QMargins frame = {});
    // Full screen on the window's screen, covering it whether or not a window manager acts.
    static void FillScreen(QWidget& window);
    // The whole screen of the window and its free area (without task bars), or nothing without a
    // screen.
    static QRect ScreenArea(const QWidget& window);
    static QRect AvailableArea(const QWidget& window);
    // The frame the window manager draws round the window, as far as the platform has told it.
    static QMargins FrameOf(const QWidget& window);

    ScreenResolution CurrentResolution() const override;
    bool IsFullScreen() const override;
    void Apply(int32_t width, int32_t height, bool fullScreen) override;

protected:
    // The window's screen, else the primary one.
    const QScreen* Screen() const override;

private:
    // The size chosen at the last switch and whether full screen was switched on, for the next
    // start.
    void Remember(QSize size, bool fullScreen) const;
    // The size to leave full screen for: the window's from before, or the first size when that
    // has no room with the frame.
    QSize WindowedSize() const;
    // The window framed again (moved, resized or out of full screen): its frame is noted, and a
    // window the game placed before its frame was known is placed again if the frame hangs out of
    // the free area.
    void OnWindowEvent(const QEvent& event);

    QPointer<QWidget> window_;
    QPointer<EventWatcher> watcher_;
    // The frame round the window when last seen in a window; none in full screen or maximised.
    QMargins frame_;
    // Placed by the game with its frame not yet known (at the start, or out of full screen).
    bool placing_ = true;
    // The window's size out of full screen, which leaving full screen goes back to.
    QSize windowed_;
    // Full screen because the size chosen was as large as the screen, not by the switch.
    bool filledBySize_ = false;
};
