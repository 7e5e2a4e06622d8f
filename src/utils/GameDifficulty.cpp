/*
 * Converts difficulties to and from their text through one table of names.
 */
#include "utils/GameDifficulty.h"

#include "utils/EnumText.h"

#include <array>

namespace {
// Indexed by the enumeration's numeric value, so the order must follow the declaration.
constexpr std::array<std::string_view, 6> kNames{"Tutorial", "Easy", "Medium", "High", "Special", "HardCore"};
}

std::string_view GameDifficultyName(GameDifficulty difficulty) {
    const auto index = static_cast<std::size_t>(difficulty);
    // A value cast from outside the range gets an empty name.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<GameDifficulty> GameDifficultyFromText(std::string_view text) {
    return EnumFromNameOrNumber<GameDifficulty>(text, kNames.size(), GameDifficultyName);
}
