#include "ui/WindowDisplay.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "ui/EventWatcher.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr const char* kWidthKey = "WindowWidth";
constexpr const char* kHeightKey = "WindowHeight";
constexpr const char* kFullScreenKey = "WindowFullScreen";

// A window of that size, in its frame, has room in the free area and leaves some of the screen
// uncovered.
bool Fits(QSize size, const QRect& screen, const QRect& available, const QMargins& frame = {}) {
    const QSize framed = size.grownBy(frame);
    const bool room = framed.width() <= available.width() && framed.height() <= available.height();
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

void WindowDisplay::ShowAt(QWidget& window, QSize size, const QRect& screen, const QRect& available, QMargins frame) {
    const QMargins now = FrameOf(window);
    frame = QMargins(std::max(frame.left(), now.left()), std::max(frame.top(), now.top()),
                     std::max(frame.right(), now.right()), std::max(frame.bottom(), now.bottom()));
    if (!Fits(size, screen, available, frame)) {
        FillScreen(window);
        return;
    }
    // A maximised window takes no other size from the window manager.
    if (window.isFullScreen() || window.isMaximized())
        window.showNormal();
    // The frame placed from the window's own place, which holds whether or not the platform knows
    // the frame yet; the window is then set inside it.
    const QSize framed = size.grownBy(frame);
    const QPoint at = window.geometry().topLeft() - QPoint(frame.left(), frame.top());
    const int x = std::max(available.left(), std::min(at.x(), available.left() + available.width() - framed.width()));
    const int y = std::max(available.top(), std::min(at.y(), available.top() + available.height() - framed.height()));
    window.setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), size));
    window.show();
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

QMargins WindowDisplay::FrameOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

WindowDisplay::WindowDisplay(QWidget* window) : window_(window) {
    if (!window_)
        return;
    watcher_ = new EventWatcher(window_, [this](QEvent& event) { OnWindowEvent(event); });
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

WindowDisplay::~WindowDisplay() {
    delete watcher_.data();
}

void WindowDisplay::OnWindowEvent(const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowStateChange)
        return;
    if (!window_->isVisible() || window_->isFullScreen() || window_->isMaximized())
        return;
    const QMargins frame = FrameOf(*window_);
    if (frame.isNull())
        return;
    frame_ = frame;
    if (!std::exchange(placing_, false))
        return;
    const QRect available = AvailableArea(*window_);
    if (available.contains(window_->frameGeometry()))
        return;
    ShowAt(*window_, window_->size(), ScreenArea(*window_), available, frame_);
    filledBySize_ = window_->isFullScreen();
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
        size = WindowedSize();
    ShowAt(*window_, size, ScreenArea(*window_), AvailableArea(*window_), frame_);
    filledBySize_ = window_->isFullScreen();
    // Out of full screen the window manager draws the frame again only later.
    placing_ = !filledBySize_;
    if (!filledBySize_)
        windowed_ = size;
    Remember(size, false);
}

QSize WindowDisplay::WindowedSize() const {
    const QRect available = AvailableArea(*window_);
    if (Fits(windowed_, ScreenArea(*window_), available, frame_))
        return windowed_;
    // The size from before has no room in the frame known since.
    return FirstWindowSize(available.size().shrunkBy(frame_)).value_or(windowed_);
}

void WindowDisplay::Remember(QSize size, bool fullScreen) const {
    Prefs::SetInt(kWidthKey, size.width());
    Prefs::SetInt(kHeightKey, size.height());
    Prefs::SetInt(kFullScreenKey, fullScreen ? 1 : 0);
}
