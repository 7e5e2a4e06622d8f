#include "ui/WindowDisplay.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kWidthKey = "WindowWidth";
constexpr const char* kHeightKey = "WindowHeight";
constexpr const char* kFullScreenKey = "WindowFullScreen";

// A window of that size has room in the free area and leaves some of the screen uncovered.
bool Fits(QSize size, const QRect& screen, const QRect& available) {
    const bool room = size.width() <= available.width() && size.height() <= available.height();
    const bool wholeScreen = size.width() >= screen.width() && size.height() >= screen.height();
    return room && !wholeScreen;
}

// The window size chosen at the last switch, if one was stored and the game can take it.
std::optional<QSize> ChosenSize() {
    if (!Prefs::HasKey(kWidthKey) || !Prefs::HasKey(kHeightKey))
        return std::nullopt;
    const QSize size(Prefs::GetInt(kWidthKey), Prefs::GetInt(kHeightKey));
    if (size.width() >= SettingsManager::minimumResolution.width &&
        size.height() >= SettingsManager::minimumResolution.height)
        return size;
    Debug::LogWarning("WindowDisplay: the stored window size " + std::to_string(size.width()) + "x" +
                      std::to_string(size.height()) +
                      " is below the least resolution; the window opens at its first size");
    return std::nullopt;
}

}  // namespace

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

void WindowDisplay::OpenWindow(QWidget& window, const QRect& screen, const QRect& available) {
    const QSize least(SettingsManager::minimumResolution.width, SettingsManager::minimumResolution.height);
    window.setMinimumSize(least);
    if (Prefs::GetInt(kFullScreenKey) == 1) {
        FillScreen(window);
        return;
    }
    std::optional<QSize> size = ChosenSize();
    if (size && !Fits(*size, screen, available)) {
        ShowAt(window, *size, screen, available);
        return;
    }
    if (!size)
        size = FirstWindowSize(available.size());
    if (!size) {
        Debug::LogWarning("WindowDisplay: a screen area of " + std::to_string(available.width()) + "x" +
                          std::to_string(available.height()) + " has no room for a game window of " +
                          std::to_string(least.width()) + "x" + std::to_string(least.height()) +
                          "; the game opens full screen");
        FillScreen(window);
        return;
    }
    window.resize(*size);
    window.move(available.x() + (available.width() - size->width()) / 2,
                available.y() + (available.height() - size->height()) / 2);
    window.show();
}

void WindowDisplay::ShowAt(QWidget& window, QSize size, const QRect& screen, const QRect& available) {
    if (!Fits(size, screen, available)) {
        FillScreen(window);
        return;
    }
    if (window.isFullScreen())
        window.showNormal();
    window.resize(size);
    window.show();
    // The frame the platform draws round the window stays inside the free area too.
    const QSize frame = window.frameGeometry().size().expandedTo(size);
    const QPoint at = window.frameGeometry().topLeft();
    const int x = std::max(available.left(), std::min(at.x(), available.left() + available.width() - frame.width()));
    const int y = std::max(available.top(), std::min(at.y(), available.top() + available.height() - frame.height()));
    window.move(x, y);
}

void WindowDisplay::FillScreen(QWidget& window) {
    // Without a window manager nobody else gives a full-screen window the screen's place; given
    // after the switch it would take the window out of full screen again.
    if (const QRect screen = ScreenArea(window); !screen.isEmpty())
        window.setGeometry(screen);
    window.showFullScreen();
}

QRect WindowDisplay::ScreenArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect WindowDisplay::AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

WindowDisplay::WindowDisplay(QWidget* window) : window_(window) {
    if (!window_)
        return;
    // A window opened full screen (its state may follow only later) goes back to the size chosen
    // before, or its first size.
    const QRect screen = ScreenArea(*window_);
    const QRect available = AvailableArea(*window_);
    const std::optional<QSize> chosen = ChosenSize();
    filledBySize_ = Prefs::GetInt(kFullScreenKey) != 1 && chosen && !Fits(*chosen, screen, available);
    if (!window_->isFullScreen() && Fits(window_->size(), screen, available))
        windowed_ = window_->size();
    else if (chosen && Fits(*chosen, screen, available))
        windowed_ = *chosen;
    else
        windowed_ =
            FirstWindowSize(available.size())
                .value_or(QSize(SettingsManager::minimumResolution.width, SettingsManager::minimumResolution.height));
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
    QSize size(width, height);
    // Full screen that a size as large as the screen brought takes the next size chosen; the one
    // switched on stays until it is switched off.
    const bool otherSize = size != window_->size();
    if (fullScreen && !(filledBySize_ && otherSize)) {
        FillScreen(*window_);
        filledBySize_ = false;
        Remember(windowed_, true);
        return;
    }
    // Out of full screen at the screen's own size: back to the window's size from before.
    if (window_->isFullScreen() && !otherSize)
        size = windowed_;
    ShowAt(*window_, size, ScreenArea(*window_), AvailableArea(*window_));
    filledBySize_ = window_->isFullScreen();
    if (!filledBySize_)
        windowed_ = size;
    Remember(size, false);
}

void WindowDisplay::Remember(QSize size, bool fullScreen) const {
    Prefs::SetInt(kWidthKey, size.width());
    Prefs::SetInt(kHeightKey, size.height());
    Prefs::SetInt(kFullScreenKey, fullScreen ? 1 : 0);
}
