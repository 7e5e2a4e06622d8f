/*
 * Answers the settings' questions about the display from Qt's primary screen. Resolutions are
 * filtered from a fixed table, and without a screen the answers are an empty list and a default
 * resolution.
 */
#include "config/ScreenDisplay.h"

#include "engine/Debug.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <cmath>
#include <utility>

namespace {

// Common window sizes, smallest first; the settings offer those that fit the screen.
constexpr std::array<std::pair<int32_t, int32_t>, 16> commonSizes = {{
    {1024, 600},
    {1024, 768},
    {1152, 864},
    {1280, 720},
    {1280, 800},
    {1280, 1024},
    {1366, 768},
    {1440, 900},
    {1600, 900},
    {1600, 1200},
    {1680, 1050},
    {1920, 1080},
    {1920, 1200},
    {2560, 1440},
    {2560, 1600},
    {3840, 2160},
}};

}  // namespace

const QScreen* ScreenDisplay::Screen() const {
    return QGuiApplication::primaryScreen();
}

int32_t ScreenDisplay::RefreshRate(const QScreen* screen) {
    // Rounded to the nearest whole rate, so 59.94 gives 60; 0 stands for no screen.
    return screen ? static_cast<int32_t>(std::lround(screen->refreshRate())) : 0;
}

std::vector<ScreenResolution> ScreenDisplay::Resolutions() const {
    const QScreen* screen = Screen();
    if (!screen)
        return {};
    // With 1366 by 728 available on a 1366 by 768 screen, only 1024x600 and 1280x720 are offered.
    // CurrentResolution reports the full size, so its answer need not be in this list.
    const QSize available = screen->availableGeometry().size();
    std::vector<ScreenResolution> resolutions;
    for (const auto& [width, height] : commonSizes) {
        if (width <= available.width() && height <= available.height())
            resolutions.push_back({width, height, RefreshRate(screen)});
    }
    return resolutions;
}

ScreenResolution ScreenDisplay::CurrentResolution() const {
    if (const QScreen* screen = Screen())
        return {screen->size().width(), screen->size().height(), RefreshRate(screen)};
    return {};
}

void ScreenDisplay::Apply(int32_t, int32_t, bool) {
    Debug::LogWarning("ScreenDisplay: no game window to resize");
}
