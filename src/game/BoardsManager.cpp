/*
 * Keeps the loaded looks and a pointer to the one in use, chosen by the user's boardField.
 * SwitchBoard chooses again from the same list without reloading it. The pointer leads into
 * _boardsData.Boards, so a change to that list must be followed by a new choice.
 */
#include "game/BoardsManager.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <vector>

void BoardsManager::OnCreate() {
    _boardsData = BoardsData::Load();
    InstantiateBoard();
}

void BoardsManager::InstantiateBoard() {
    _currentBoard = nullptr;
    const std::vector<BoardData>& looks = _boardsData.Boards;
    if (looks.empty())
        return;
    const SettingsManager* settings = SettingsManager::instance();
    // Without settings the id is empty; the loader refuses empty ids, so the first look is used.
    const std::string chosen = settings ? settings->boardField : std::string();
    for (const BoardData& look : looks)
        if (look.Id == chosen) {
            _currentBoard = &look;
            return;
        }
    Debug::LogWarning("Board looks: no look '" + chosen + "', the first one is used");
    _currentBoard = &looks.front();
}

void BoardsManager::SwitchBoard() {
    InstantiateBoard();
}

Color BoardsManager::CellColor(const std::string& eventKind) const {
    return _currentBoard ? CellColorIn(*_currentBoard, eventKind) : Color{1, 1, 1, 1};
}

Color BoardsManager::CellColorIn(const BoardData& look, const std::string& eventKind) {
    // A look need not name every kind; one it leaves out is white.
    if (const auto found = look.CellColors.find(eventKind); found != look.CellColors.end())
        return found->second;
    return Color{1, 1, 1, 1};
}
