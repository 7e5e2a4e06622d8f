#pragma once

#include "config/ScreenDisplay.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>

// The desktop's display with the game window on it: switching resizes the game window or turns
// full screen on and off. Without a window it is the screen alone (nothing can be switched).
class WindowDisplay : public ScreenDisplay {
public:
    explicit WindowDisplay(QWidget* window = nullptr) : window_(window) {}

    // The game window's first size on a screen with that much free area: 1280 by 720 when it
    // fits, else the least resolution; none when not even that fits.
    static std::optional<QSize> FirstWindowSize(QSize available);
    // Shows the game window for the first time inside the free area of its screen: at its first
    // size and centred, or full screen when no size fits; never smaller than the least resolution.
    static void OpenWindow(QWidget& window, const QRect& available);
    // The free area of the window's screen (without task bars), or nothing without a screen.
    static QRect AvailableArea(const QWidget& window);

    ScreenResolution CurrentResolution() const override;
    bool IsFullScreen() const override;
    void Apply(int32_t width, int32_t height, bool fullScreen) override;

protected:
    // The window's screen, else the primary one.
    const QScreen* Screen() const override;

private:
    QPointer<QWidget> window_;
};
