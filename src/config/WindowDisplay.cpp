/*
 * Works out which window sizes fit the screen, opens the game window at one of them, and carries
 * out changes of size and full screen. The screen is looked up on each call, so a window moved to
 * another screen is measured against that one. Window and screen may both be absent, and the
 * queries then give a fallback or an empty result.
 */
#include "config/WindowDisplay.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <cmath>

namespace {

// Common window sizes, smallest first; the settings offer those that fit the screen.
constexpr std::array<std::pair<int32_t, int32_t>, 16> commonSizes = {{
    {1024, 600}, {1024, 768}, {1152, 864}, {1280, 720}, {1280, 800}, {1280, 1024}, {1366, 768}, {1440, 900},
    {1600, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160},
}};

// Falls back to the primary screen and can still return null, so callers must check the result.
QScreen* ScreenOf(const QWidget* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

int32_t RefreshRate(const QScreen* screen) { return screen ? static_cast<int32_t>(std::lround(screen->refreshRate())) : 0; }

}  // namespace

std::optional<QSize> WindowDisplay::FirstWindowSize(QSize available) {
    const QSize least(SettingsManager::minimumResolution.width, SettingsManager::minimumResolution.height);
    // The preferred size is tried before the minimum: an area of 1200x700 is too small for
    // 1280x720 and gets 1024x600.
    for (const QSize size : {QSize(1280, 720), least})
        if (size.width() <= available.width() && size.height() <= available.height())
            return size;
    return std::nullopt;
}

void WindowDisplay::OpenWindow(QWidget& window, const QRect& available) {
    const QSize least(SettingsManager::minimumResolution.width, SettingsManager::minimumResolution.height);
    // Set before the window is shown, and on the full-screen path too, so the limit also holds if
    // the player later leaves full screen.
    window.setMinimumSize(least);
    const std::optional<QSize> size = FirstWindowSize(available.size());
    if (!size) {
        Debug::LogWarning("WindowDisplay: a screen area of " + std::to_string(available.width()) + "x" +
                          std::to_string(available.height()) + " has no room for a game window of " +
                          std::to_string(least.width()) + "x" + std::to_string(least.height()) +
                          "; the game opens full screen");
        window.showFullScreen();
        return;
    }
    window.resize(*size);
    // Centres the window. The area's own origin is added because it need not be 0,0, for instance
    // on a second screen. An area of 1920x1040 at 0,0 puts a 1280x720 window at 320,160.
    window.move(available.x() + (available.width() - size->width()) / 2,
                available.y() + (available.height() - size->height()) / 2);
    window.show();
}

QRect WindowDisplay::AvailableArea(const QWidget& window) {
    const QScreen* screen = ScreenOf(&window);
    return screen ? screen->availableGeometry() : QRect();
}

std::vector<ScreenResolution> WindowDisplay::Resolutions() const {
    const QScreen* screen = ScreenOf(window_);
    if (!screen)
        return {};
    // The available area leaves out panels such as a taskbar: with 1920x1040 left of a 1920x1080
    // screen, the largest size offered is 1600x900.
    const QSize available = screen->availableGeometry().size();
    std::vector<ScreenResolution> resolutions;
    for (const auto& [width, height] : commonSizes) {
        if (width <= available.width() && height <= available.height())
            resolutions.push_back({width, height, RefreshRate(screen)});
    }
    return resolutions;
}

ScreenResolution WindowDisplay::CurrentResolution() const {
    const QScreen* screen = ScreenOf(window_);
    // With a window its own size counts, not the screen's.
    if (window_)
        return {window_->width(), window_->height(), RefreshRate(screen)};
    if (screen)
        return {screen->size().width(), screen->size().height(), RefreshRate(screen)};
    return {};
}

// The QPointer becomes null when the window is destroyed, so this then reads as not full screen.
bool WindowDisplay::IsFullScreen() const { return window_ && window_->isFullScreen(); }

void WindowDisplay::Apply(int32_t width, int32_t height, bool fullScreen) {
    if (!window_) {
        Debug::LogWarning("WindowDisplay: no game window to resize");
        return;
    }
    // Width and height are ignored here, as a full-screen window takes the size of its screen.
    if (fullScreen) {
        window_->showFullScreen();
        return;
    }
    // Full screen is left first, so that the resize below acts on a normal window.
    if (window_->isFullScreen())
        window_->showNormal();
    window_->resize(width, height);
}
