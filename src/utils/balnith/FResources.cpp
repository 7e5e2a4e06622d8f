/*
 * Serves texts by name from a shared map and loads on a miss; for a cached name the path is
 * ignored.
 */
#include "utils/balnith/FResources.h"

#include "engine/Resources.h"

namespace BalnithEngine {

const std::string* FResources::Instance(const std::string& name, std::string_view assetPath) {
    if (const auto cached = instances.find(name); cached != instances.end())
        return &cached->second;
    std::optional<std::string> loaded = Resources::LoadText(assetPath);
    if (!loaded)
        return nullptr;
    // Map entries do not move, so the pointer outlasts later insertions.
    return &instances.emplace(name, std::move(*loaded)).first->second;
}

}  // namespace BalnithEngine
