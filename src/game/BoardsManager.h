#pragma once

#include "engine/Color.h"
#include "engine/SceneInstance.h"
#include "game/BoardsData.h"

#include <string>

// Dresses the board in the look the user chose. The look holds no cells: the cells and their
// events stay the game manager's.
class BoardsManager : public SceneInstance<BoardsManager> {
public:
    // Every look, in file order.
    BoardsData _boardsData;
    // The look in use; null before one is made or when no look is known.
    const BoardData* _currentBoard = nullptr;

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
