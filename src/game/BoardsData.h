#pragma once

#include "utils/SourceText.h"

#include "engine/Color.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// One look of the board, as "Database/boards" gives it.
struct BoardData {
    // Compared with the user setting boardField.
    std::string Id;
    std::string NameKey;
    std::string DescriptionKey;
    // The sprite resource the board selector shows; "Sprites/BoardPreviews/" and the id unless
    // the file names another.
    std::string Preview;
    Color Background;
    // The colour of each kind of cell ("Month", "Routine", ...).
    std::map<std::string, Color> CellColors;
};

// The board's looks, as "Database/boards" lists them.
struct BoardsData {
    static constexpr std::string_view kResourcePath = "Database/boards";

    // Every look with an id, in file order.
    std::vector<BoardData> Boards;

    // The looks of a definition text; none, with a log line, when it cannot be read. A look that
    // cannot be read is logged and skipped.
    static BoardsData Parse(std::string_view jsonText);
    // The same for a file, whose errors then name it and the line and column.
    static BoardsData Parse(const SourceText& source);
    // The packaged looks; none, with a log line, when the file is missing.
    static BoardsData Load();
};
