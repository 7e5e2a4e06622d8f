#pragma once

#include "config/GameDisplay.h"

#include <memory>
#include <vector>

// A display with a fixed list of resolutions that records every switch it is asked for.
class FakeDisplay : public GameDisplay {
public:
    struct Switch {
        int32_t width;
        int32_t height;
        bool fullScreen;
        bool operator==(const Switch&) const = default;
    };

    FakeDisplay(std::vector<ScreenResolution> resolutions, ScreenResolution current)
        : resolutions_(std::move(resolutions)), current_(current) {}

    std::vector<ScreenResolution> Resolutions() const override { return resolutions_; }
    ScreenResolution CurrentResolution() const override { return current_; }
    bool IsFullScreen() const override { return fullScreen_; }
    void Apply(int32_t width, int32_t height, bool fullScreen) override {
        switches->push_back({width, height, fullScreen});
        current_.width = width;
        current_.height = height;
        fullScreen_ = fullScreen;
    }

    // Outlives the display, which the settings own.
    std::shared_ptr<std::vector<Switch>> switches = std::make_shared<std::vector<Switch>>();

private:
    std::vector<ScreenResolution> resolutions_;
    ScreenResolution current_;
    bool fullScreen_ = false;
};
