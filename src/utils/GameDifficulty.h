#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class GameDifficulty : int32_t {
    Tutorial = 0,
    Easy = 1,
    Medium = 2,
    High = 3,
    Special = 4,
    HardCore = 5,
};

// The value's name as data files write it ("HardCore").
std::string_view GameDifficultyName(GameDifficulty difficulty);
// A difficulty written by name or by number; none for anything else.
std::optional<GameDifficulty> GameDifficultyFromText(std::string_view text);
