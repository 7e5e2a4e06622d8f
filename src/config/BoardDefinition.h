#pragma once

#include "config/BoardCellDefinition.h"
#include "utils/SourceText.h"

#include <string_view>
#include <vector>

// The board's cells in board order, read from the packaged board definition "Database/board":
// an object whose "cells" array names each cell's event kind, and the month of each month cell.
class BoardDefinition {
public:
    BoardDefinition() = delete;

    static constexpr std::string_view kResourcePath = "Database/board";

    // The cells of the definition text; none, with an error in the log, when it cannot be read.
    static std::vector<BoardCellDefinition> Parse(std::string_view jsonText);
    // The same for a file, whose errors then name it and the line and column.
    static std::vector<BoardCellDefinition> Parse(const SourceText& source);
    static std::vector<BoardCellDefinition> Load();
};
