/*
 * Keeps one instance of each outside service for the whole process. The getters go through Held,
 * which fills an empty slot with the default, so nothing is made before it is asked for. Setting a
 * service destroys the one before it, and Reset empties all three slots, so a reference from a
 * getter must not be kept across either.
 */
#include "shell/ShellServices.h"

#include "shell/LoggingAttributionSdk.h"
#include "shell/OfflineDependencyCheck.h"
#include "shell/OfflineWebGet.h"

namespace {

template <class Service, class Default>
Service& Held(std::unique_ptr<Service>& held) {
    if (!held)
        held = std::make_unique<Default>();
    return *held;
}

// A static inside a function is made at its first call, so the slot is ready even for code that
// runs during static initialisation.
std::unique_ptr<IWebGet>& web() {
    static std::unique_ptr<IWebGet> service;
    return service;
}
std::unique_ptr<IDependencyCheck>& dependencies() {
    static std::unique_ptr<IDependencyCheck> service;
    return service;
}
std::unique_ptr<IAttributionSdk>& attribution() {
    static std::unique_ptr<IAttributionSdk> service;
    return service;
}

}  // namespace

IWebGet& ShellServices::WebGet() {
    return Held<IWebGet, OfflineWebGet>(web());
}
IDependencyCheck& ShellServices::DependencyCheck() {
    return Held<IDependencyCheck, OfflineDependencyCheck>(dependencies());
}
IAttributionSdk& ShellServices::AttributionSdk() {
    return Held<IAttributionSdk, LoggingAttributionSdk>(attribution());
}
void ShellServices::SetWebGet(std::unique_ptr<IWebGet> service) {
    web() = std::move(service);
}
void ShellServices::SetDependencyCheck(std::unique_ptr<IDependencyCheck> service) {
    dependencies() = std::move(service);
}
void ShellServices::SetAttributionSdk(std::unique_ptr<IAttributionSdk> service) {
    attribution() = std::move(service);
}

void ShellServices::Reset() {
    web().reset();
    dependencies().reset();
    attribution().reset();
}
