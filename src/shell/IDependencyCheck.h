#pragma once

#include <cstdint>
#include <functional>

// The analytics service's check of its platform dependencies: the status comes to the callback,
// 0 when every dependency is there.
class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;
    virtual void CheckAndFixDependencies(std::function<void(int32_t status)> onCompleted) = 0;
};
