/*
 * Builds an interval from a pair of texts; both are read before either is checked, and one
 * unreadable text refuses the pair.
 */
#include "config/RedCellInterval.h"

#include "utils/NumberText.h"

std::optional<RedCellInterval> RedCellInterval::FromTexts(std::string_view difficulty, std::string_view cells) {
    const std::optional<GameDifficulty> readDifficulty = GameDifficultyFromText(difficulty);
    const std::optional<int32_t> readCells = NumberText::ParseInt(cells);
    if (!readDifficulty || !readCells)
        return std::nullopt;
    return RedCellInterval(*readDifficulty, *readCells);
}
