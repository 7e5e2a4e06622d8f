#pragma once

#include "config/BoardCellDefinition.h"

#include <string>
#include <vector>

// A board of 96 cells: a month cell opening each month of eight cells, every other cell of the
// given kind.
inline std::vector<BoardCellDefinition> TestBoard(const std::string& otherCells = "Routine") {
    std::vector<BoardCellDefinition> cells;
    for (int32_t index = 0; index < 96; ++index)
        cells.push_back(index % 8 == 0 ? BoardCellDefinition{BoardCellDefinition::kMonthEvent, index / 8 + 1}
                                       : BoardCellDefinition{otherCells, 0});
    return cells;
}
