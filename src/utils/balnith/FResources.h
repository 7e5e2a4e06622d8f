#pragma once

#include <map>
#include <string>
#include <string_view>

namespace BalnithEngine {

// A cache of loaded text resources by a name of the caller's choosing.
class FResources {
public:
    FResources() = delete;

    static inline std::map<std::string, std::string> instances;

    // The resource cached under the name; on first use it is loaded from the resource path and
    // kept. Null (and not kept) when the resource is missing, so a later call tries again.
    static const std::string* Instance(const std::string& name, std::string_view assetPath);
};

}  // namespace BalnithEngine
