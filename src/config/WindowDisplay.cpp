#include "config/WindowDisplay.h"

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

QScreen* ScreenOf(const QWidget* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

int32_t RefreshRate(const QScreen* screen) { return screen ? static_cast<int32_t>(std::lround(screen->refreshRate())) : 0; }

}  // namespace

std::vector<ScreenResolution> WindowDisplay::Resolutions() const {
    const QScreen* screen = ScreenOf(window_);
    if (!screen)
        return {};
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
    if (window_)
        return {window_->width(), window_->height(), RefreshRate(screen)};
    if (screen)
        return {screen->size().width(), screen->size().height(), RefreshRate(screen)};
    return {};
}

bool WindowDisplay::IsFullScreen() const { return window_ && window_->isFullScreen(); }

void WindowDisplay::Apply(int32_t width, int32_t height, bool fullScreen) {
    if (!window_) {
        Debug::LogWarning("WindowDisplay: no game window to resize");
        return;
    }
    if (fullScreen) {
        window_->showFullScreen();
        return;
    }
    if (window_->isFullScreen())
        window_->showNormal();
    window_->resize(width, height);
}
