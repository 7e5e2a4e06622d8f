#pragma once

#include "config/GameDisplay.h"

class QScreen;

// The desktop's display as the settings see it without a game window: the resolutions offered are
// the common window sizes that fit the screen's available area (Qt cannot list or switch the
// screen's modes), the screen's own size is the one in use, and nothing can be switched.
class ScreenDisplay : public GameDisplay {
public:
    std::vector<ScreenResolution> Resolutions() const override;
    ScreenResolution CurrentResolution() const override;
    bool IsFullScreen() const override { return false; }
    void Apply(int32_t width, int32_t height, bool fullScreen) override;

protected:
    // The screen shown on: the primary one, or none without a screen.
    virtual const QScreen* Screen() const;
    static int32_t RefreshRate(const QScreen* screen);
};
