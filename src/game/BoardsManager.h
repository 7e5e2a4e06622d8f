#pragma once

#include "utils/SourceText.h"

#include "engine/Color.h"
#include "engine/SceneInstance.h"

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

// Dresses the board in the look the user chose. The look holds no cells: the cells and their
// events stay the game manager's.
class BoardsManager : public SceneInstance<BoardsManager> {
public:
    static constexpr std::string_view kResourcePath = "Database/boards";

    // Every look, in file order.
    std::vector<BoardData> _boardsData;
    // The look in use; null before one is made or when no look is known.
    const BoardData* _currentBoard = nullptr;

    // The looks of a definition text; none, with a log line, when it cannot be read. A look that
    // cannot be read is logged and skipped.
    static std::vector<BoardData> Parse(std::string_view jsonText);
    // The same for a file, whose errors then name it and the line and column.
    static std::vector<BoardData> Parse(const SourceText& source);

    // Makes the look whose id is boardField, or the first look when none is.
    void InstantiateBoard();
    // After the board selector: the chosen look replaces the current one.
    void SwitchBoard();
    // The colour a cell of that kind of event has in the current look; white without a look.
    Color CellColor(const std::string& eventKind) const;
    // The same in a given look.
    static Color CellColorIn(const BoardData& look, const std::string& eventKind);

protected:
    void OnCreate() override;
};
