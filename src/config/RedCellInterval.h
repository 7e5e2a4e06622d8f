#pragma once

#include "utils/GameDifficulty.h"

#include <cstdint>
#include <optional>
#include <string_view>

// For one difficulty: how many cells a player must have travelled since its last happening cell
// before a roll may end on another one.
class RedCellInterval {
public:
    RedCellInterval(GameDifficulty difficulty, int32_t cells) : difficulty_(difficulty), cells_(cells) {}

    // The difficulty by its enumerator name (with case) or its number, the cells as an integer text.
    // Nothing when either cannot be read.
    static std::optional<RedCellInterval> FromTexts(std::string_view difficulty, std::string_view cells);

    GameDifficulty Difficulty() const { return difficulty_; }
    int32_t Cells() const { return cells_; }

    bool operator==(const RedCellInterval&) const = default;

private:
    GameDifficulty difficulty_;
    int32_t cells_;
};
