#pragma once

#include <QRect>
#include <QSize>

#include <functional>

// Where the platform lets panels draw: the safe area (away from notches and rounded corners) and
// the screen, in pixels from the lower-left corner. The desktop's safe area is the whole window.
class SafeAreaSource {
public:
    enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

    virtual ~SafeAreaSource() = default;
    virtual QSize ScreenSize() const = 0;
    virtual QRect SafeArea() const = 0;
    virtual Orientation ScreenOrientation() const = 0;
};

// The desktop: the game window is all safe, and wider than high counts as landscape-left.
class WindowSafeArea : public SafeAreaSource {
public:
    explicit WindowSafeArea(std::function<QSize()> windowSize) : windowSize_(std::move(windowSize)) {}
    QSize ScreenSize() const override { return windowSize_ ? windowSize_() : QSize(); }
    QRect SafeArea() const override { return QRect(QPoint(0, 0), ScreenSize()); }
    Orientation ScreenOrientation() const override {
        const QSize size = ScreenSize();
        return size.width() >= size.height() ? Orientation::LandscapeLeft : Orientation::Portrait;
    }

private:
    std::function<QSize()> windowSize_;
};
