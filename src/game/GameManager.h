#pragma once

#include "engine/SceneInstance.h"
#include "engine/Task.h"
#include "game/BoardCell.h"
#include "game/BoardCellDefinition.h"
#include "game/GameState.h"
#include "game/QueueItem.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameObject;
class Player;
class SeatId;
class SavedGame;

// Runs a party on the board: the cells, the players in turn order, the one whose turn it is and
// the action queue, of which at most one step runs a frame.
struct SavedGameSession;

class GameManager : public SceneInstance<GameManager> {
public:
    // The board has twelve months of cellsCountInMonth cells.
    static constexpr int32_t kBoardCellCount = 96;

    // The phase of the party; NoGame while none runs.
    GameState state = GameState::NoGame;
    // Id of the running party (8 random letters or digits, or the id of the save it came from).
    std::string gameId;
    // The board in board order, built from the board definition when the manager is created, so
    // that its size is known before anything first runs. One lap is twelve months.
    std::vector<BoardCell*> boardCells;
    // The party in turn order; the first is the first player.
    std::vector<Player*> players;
    // An autosave is due before the next human turn; the autosave clears it.
    bool needForAutosave = false;
    // The pending steps. A turn appends its own; interrupts go to the front, so the newest runs
    // first. An entry may be empty: a bookkeeping step for a card with nothing to book is queued
    // unchecked and skipped when its turn comes.
    std::deque<std::optional<QueueItem>> actionsQueue;
    // The dice button shows the wait icon instead of the dice while a cell's cards take long.
    bool waitIconShown = false;

    // The one answer to who is playing now: the current player of the running party, or null.
    static Player* CurrentPlayer();
    // Makes the player the current one without handing the turn over (no cell light, camera or
    // turn begin): a seat is set up as the current player, whose figures its texts read. Null
    // leaves the party without a current player.
    void SeatAsCurrent(Player* player) { currentPlayerScript = player; }
    // The player of the running party in that seat; null for no seat and for a player who has
    // left the party.
    static Player* PlayerInSeat(SeatId seat);

    // The queue. Puts a notice for every player at the front; it runs whoever's turn it is.
    void NotificateGlobal(const std::string& title, const std::string& text);
    // Puts a step at the front of the queue, before the rest of the turn (the newest interrupt runs
    // first), and opens the queue. A bookkeeping step with nothing to book is queued empty; the pump
    // skips it.
    void Interrupt(std::optional<QueueItem> step);
    // Puts a step at the back of the queue.
    void Append(QueueItem step);
    // Opens the queue: its next step runs in the next frame.
    void ResumeQueue() { checkQueue = true; }
    // Stops the queue until something resumes it: a window or a glide waits for its end.
    void PauseQueue() { checkQueue = false; }
    // Whether the queue runs steps.
    bool QueueRuns() const { return checkQueue; }
    // Runs one step.
    void RunQueue(const QueueItem& action);

    // The turn. Hands the turn to the next player in turn order.
    void NextPlayerPlease();
    // Closes the service windows, counts the turn and hands over after 0.5 s.
    void EndOfTurn();
    // The dice throw of the current player.
    void MakeTurn();
    // One die.
    int32_t DropDices();
    // The current player has thrown the dice of this turn: its end of turn is queued.
    bool DicesThrown() const;
    void SetCurrentPlayer(Player* player);
    // After a move step or a cell event: the work counter of a month cell, and a job invitation.
    void CheckLastActionWork();
    // Before the bookkeeping window: closes the turn and service windows and queues the open ones
    // to reopen afterwards.
    void SaveAndCloseViews(const std::shared_ptr<Card>& contextCard);

    // Winning, failing and leaving.
    // Asks whether the player who won or failed plays its character again.
    void KickPlayer(Player* player);
    void OnResetCharacter(bool response);
    // The bankruptcy step: the window for a human, the rescue sales for a computer opponent.
    void TryToShowFail();
    void RemoveKickedPlayerLots();
    // The next human after the current player in turn order, never the current one; null when none.
    Player* nextRealPlayer() const;

    // The party. A new party (no save) or one rebuilt from a save.
    void SetupParty(std::vector<Player*> party, const SavedGame* save);
    // Replays the party of the newest save with fresh characters.
    void RestartGame();
    // Ends any party and removes its players at the end of the frame.
    void ResetParty();
    // Removes the players at once.
    void ClearPlayers();
    // A new token, not yet in the party.
    Player* GetInstantiatedPlayer();
    bool IsInParty(const Player* player) const;
    // Whether a human plays in the party.
    bool HasHuman() const;

    // The board.
    // Builds the board's cells with their events; a board that is not 96 cells is refused.
    bool BuildBoard(const std::vector<BoardCellDefinition>& definition);
    // The index delta cells after cellIndex, once round the board.
    int32_t NextCellIndex(int32_t cellIndex, int32_t delta) const;
    BoardCell* NextCell(const BoardCell* cell, int32_t delta) const;
    // Whether the six cells after the current player's all carry an education offer.
    bool CheckAllCell() const;
    // The kind of event of the cell, for issue reports.
    std::string GetCellInfo(int32_t cellIndex) const;
    void ShowWaitIcon() { waitIconShown = true; }
    void HideWaitIcon() { waitIconShown = false; }

    // The first player in turn order, or null when the party is empty.
    Player* firstPlayer() const { return players.empty() ? nullptr : players.front(); }

    int32_t cellCount() const { return static_cast<int32_t>(boardCells.size()); }
    // Board cells per month: the cell count divided by 12.
    int32_t cellsInMonth() const { return cellCount() / 12; }
    // The month from 0 of a cell; none for a cell outside the twelve months (the cells left over
    // when the count is not a multiple of 12, a negative index, a board of fewer than 12 cells).
    std::optional<int32_t> MonthForCellIndex(int32_t cellIndex) const;

    // The answer to the store-update offer.
    void OnGameUpdateClosed(bool result);
    // No party runs and the title menu is on screen.
    bool OnTitleMenu() const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    // The queue pump.
    void OnUpdate() override;
    void OnQuit() override;

private:
    // The player whose turn it is; null outside a party.
    Player* currentPlayerScript = nullptr;
    // The action queue runs only while this is set; a step that waits for a decision clears it and
    // the decision sets it again.
    bool checkQueue = false;
    // The party set up, loaded or restarted last: what a restart replays.
    std::shared_ptr<const SavedGameSession> partySession_;
    // The pump's pick: the index of the step that may run now, or none.
    std::optional<std::size_t> NextRunnableStep() const;
    void CheckWinFail(const QueueItem& action);
    void RunCellEvent(const QueueItem& action);
    void RunNotification(const QueueItem& action);
    // Takes every step of the player out of the queue.
    void RemoveStepsOf(const Player& player);
    // Balance, place, avatar, history and dice cache of a player joining the party.
    void PreparePlayerForParty(Player& player);
    // Windows and game log at the start of a party.
    void ShowPartyBegins();
    Task WaitAndSetNextPlayer();
    Task StartupChecks();
    void DestroyBoard();

    // The player whose kick question is open; null otherwise.
    Player* kickedPlayer_ = nullptr;
};
