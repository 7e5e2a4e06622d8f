#include "config/SettingsManager.h"

#include "engine/Random.h"

float SettingsManager::stockSharpSmoothDeep() {
    return Random::Range(stockDefaultSharpSmoothDeep - stockSharpSmoothDeepOffset,
                         stockDefaultSharpSmoothDeep + stockSharpSmoothDeepOffset);
}

std::string SettingsManager::HexColorForTag(const std::string& tag) {
    const auto entry = colorTags.find(tag);
    return entry == colorTags.end() ? "FFFFFF" : entry->second;
}
