#pragma once

#include "config/GameDisplay.h"

#include <QPointer>
#include <QWidget>

// The desktop's display: Qt cannot list or switch the screen's modes, so the resolutions offered
// are the common window sizes that fit the screen's available area, and switching resizes the game
// window or turns full screen on and off. Without a window the primary screen's size is the one in
// use and nothing can be switched.
class WindowDisplay : public GameDisplay {
public:
    explicit WindowDisplay(QWidget* window = nullptr) : window_(window) {}

    std::vector<ScreenResolution> Resolutions() const override;
    ScreenResolution CurrentResolution() const override;
    bool IsFullScreen() const override;
    void Apply(int32_t width, int32_t height, bool fullScreen) override;

private:
    QPointer<QWidget> window_;
};
