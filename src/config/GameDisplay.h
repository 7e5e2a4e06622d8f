#pragma once

#include "utils/ScreenResolution.h"

#include <vector>

// The screen the game is shown on, as the settings need it: the resolutions it can offer, the one
// in use and full screen. The desktop implementations are ScreenDisplay (the screen alone) and
// WindowDisplay (with the game window); tests use a fake.
class GameDisplay {
public:
    virtual ~GameDisplay() = default;

    // Every resolution the platform offers, in its order.
    virtual std::vector<ScreenResolution> Resolutions() const = 0;
    virtual ScreenResolution CurrentResolution() const = 0;
    virtual bool IsFullScreen() const = 0;
    // Shows the game at that size, full screen or in a window.
    virtual void Apply(int32_t width, int32_t height, bool fullScreen) = 0;
};
