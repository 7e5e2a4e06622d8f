#pragma once

#include "engine/SceneInstance.h"
#include "game/BoardCell.h"
#include "game/GameState.h"
#include "game/QueueItem.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class Player;

// Runs a party on the board: the cells, the players in turn order and the one whose turn it is.
class GameManager : public SceneInstance<GameManager> {
public:
    // The phase of the party; NoGame while none runs.
    GameState state = GameState::NoGame;
    // Id of the running party (8 random letters or digits, or the id of the save it came from).
    std::string gameId;
    // The board in board order, read from the board definition when the manager is created, so
    // that its size is known before anything first runs. One lap is twelve months.
    std::vector<BoardCell> boardCells;
    // The party in turn order; the first is the first player.
    std::vector<Player*> players;
    // The player whose turn it is; null outside a party.
    Player* currentPlayerScript = nullptr;
    // An autosave is due before the next human turn; the autosave clears it.
    bool needForAutosave = false;
    // The action queue runs only while this is set; a step that waits for a decision clears it and
    // the decision sets it again.
    bool checkQueue = false;
    // The pending steps. A turn appends its own; interrupts go to the front, so the newest runs
    // first. An entry may be empty: a bookkeeping step for a card with nothing to book is queued
    // unchecked and skipped when its turn comes.
    std::deque<std::optional<QueueItem>> actionsQueue;

    // Puts a notice for every player at the front of the queue; it runs whoever's turn it is.
    void NotificateGlobal(const std::string& title, const std::string& text);
    // Puts a step at the front of the queue, before the rest of the turn (the newest interrupt runs
    // first), and opens the queue. A bookkeeping step with nothing to book is queued empty; the pump
    // skips it.
    void Interrupt(std::optional<QueueItem> step);
    // Opens the queue: its next step runs in the next frame.
    void ResumeQueue() { checkQueue = true; }

    // The first player in turn order, or null when the party is empty.
    Player* firstPlayer() const { return players.empty() ? nullptr : players.front(); }

    int32_t cellCount() const { return static_cast<int32_t>(boardCells.size()); }
    // Board cells per month: the cell count divided by 12.
    int32_t cellsInMonth() const { return cellCount() / 12; }
    // The month from 0 of a cell; none for a cell outside the twelve months (the cells left over
    // when the count is not a multiple of 12, a negative index, a board of fewer than 12 cells).
    std::optional<int32_t> MonthForCellIndex(int32_t cellIndex) const;

protected:
    void OnCreate() override;
};
