#pragma once

#include "shell/IDependencyCheck.h"

// No analytics service here, so nothing is missing: the check reports 0 in the next frame.
class OfflineDependencyCheck : public IDependencyCheck {
public:
    void CheckAndFixDependencies(std::function<void(int32_t status)> onCompleted) override;
};
