#pragma once

#include "config/FakeDisplay.h"
#include "config/SettingsManager.h"
#include "config/SettingsTest.h"

#include <memory>
#include <vector>

// A settings service created on a display of one window size, or of the resolutions given; the
// display's switches are kept for the case to read.
class SettingsManagerLifecycleTest : public SettingsTest {
protected:
    static inline const ScreenResolution windowSize{1280, 720, 60};

    SettingsManager* Create(std::vector<ScreenResolution> resolutions = {windowSize}) {
        auto display = std::make_unique<FakeDisplay>(std::move(resolutions), windowSize);
        switches = display->switches;
        return CreateSettings(std::move(display));
    }

    std::shared_ptr<std::vector<FakeDisplay::Switch>> switches;
};
