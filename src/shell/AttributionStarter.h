#pragma once

#include "engine/Component.h"

#include <string>

// Starts the attribution analytics SDK when it first runs, and lives for the whole process.
class AttributionStarter : public Component {
public:
    // The SDK's developer key (22 letters and digits); never written to a log.
    static inline const std::string kDeveloperKey = "LgDev0Key1Attribution2";
    static inline const std::string kCallbackObject = "AttributionStarter";

protected:
    void OnCreate() override;
    void OnFirstRun() override;
};
