#include "config/RedCellInterval.h"

#include "cards/EnumText.h"
#include "config/NumberText.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 6> difficultyNames = {"Tutorial", "Easy", "Medium", "High", "Special", "HardCore"};

}  // namespace

std::optional<RedCellInterval> RedCellInterval::FromTexts(std::string_view difficulty, std::string_view cells) {
    const std::optional<GameDifficulty> readDifficulty = EnumFromNameOrNumber<GameDifficulty>(
        difficulty, difficultyNames.size(), [](GameDifficulty d) { return difficultyNames[static_cast<std::size_t>(d)]; });
    const std::optional<int32_t> readCells = NumberText::ParseInt(cells);
    if (!readDifficulty || !readCells)
        return std::nullopt;
    return RedCellInterval(*readDifficulty, *readCells);
}
