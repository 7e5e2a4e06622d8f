#pragma once

#include "shell/IAttributionSdk.h"
#include "shell/IDependencyCheck.h"
#include "shell/IWebGet.h"

#include <memory>

// The outside services of start-up. None has a counterpart here: by default each is the one that
// logs what it would do. Tests put their own.
class ShellServices {
public:
    ShellServices() = delete;

    static IWebGet& WebGet();
    static IDependencyCheck& DependencyCheck();
    static IAttributionSdk& AttributionSdk();
    // Null puts the default back.
    static void SetWebGet(std::unique_ptr<IWebGet> service);
    static void SetDependencyCheck(std::unique_ptr<IDependencyCheck> service);
    static void SetAttributionSdk(std::unique_ptr<IAttributionSdk> service);
    static void Reset();
};
