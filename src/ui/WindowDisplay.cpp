#include "ui/WindowDisplay.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <QGuiApplication>
#include <QScreen>

const QScreen* WindowDisplay::Screen() const {
    const QScreen* screen = window_ ? window_->screen() : nullptr;
    return screen ? screen : ScreenDisplay::Screen();
}

std::optional<QSize> WindowDisplay::FirstWindowSize(QSize available) {
    const QSize least(SettingsManager::minimumResolution.width, SettingsManager::minimumResolution.height);
    for (const QSize size : {QSize(1280, 720), least})
        if (size.width() <= available.width() && size.height() <= available.height())
            return size;
    return std::nullopt;
}

void WindowDisplay::OpenWindow(QWidget& window, const QRect& available) {
    const QSize least(SettingsManager::minimumResolution.width, SettingsManager::minimumResolution.height);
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
    window.move(available.x() + (available.width() - size->width()) / 2,
                available.y() + (available.height() - size->height()) / 2);
    window.show();
}

QRect WindowDisplay::AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

ScreenResolution WindowDisplay::CurrentResolution() const {
    if (!window_)
        return ScreenDisplay::CurrentResolution();
    return {window_->width(), window_->height(), RefreshRate(Screen())};
}

bool WindowDisplay::IsFullScreen() const {
    return window_ && window_->isFullScreen();
}

void WindowDisplay::Apply(int32_t width, int32_t height, bool fullScreen) {
    if (!window_) {
        ScreenDisplay::Apply(width, height, fullScreen);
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
