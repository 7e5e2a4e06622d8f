#pragma once

#include "config/BoardCellDefinition.h"
#include "engine/SceneInstance.h"
#include "engine/Subscription.h"
#include "engine/Task.h"
#include "game/BoardCell.h"
#include "party/Party.h"
#include "party/QueueItem.h"
#include "saves/SavedPartyHost.h"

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

class GameManager : public SceneInstance<GameManager, SavedPartyHost> {
public:
    // The board has twelve months of cellsCountInMonth cells.
    static constexpr int32_t kBoardCellCount = 96;

    // The board in board order, built from the board definition when the manager is created, so
    // that its size is known before anything first runs. One lap is twelve months.
    std::vector<BoardCell*> boardCells;
    // The dice button shows the wait icon instead of the dice while a cell's cards take long.
    bool waitIconShown = false;

    // The queue. Runs one step.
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
    // Replays the party set up, loaded or restarted last with fresh characters; before any party,
    // the newest save's.
    void RestartGame();
    // Ends any party and removes its players at the end of the frame.
    void ResetParty();
    // Removes the players at once.
    void ClearPlayers();
    Player* GetInstantiatedPlayer() override;
    void StartLoadedParty(std::vector<Player*> party, const SavedGame& save) override;
    bool HasHuman() const override;

    // The board.
    // Builds the board's cells with their events; a board that is not 96 cells is refused.
    bool BuildBoard(const std::vector<BoardCellDefinition>& definition);
    BoardCell* NextCell(const BoardCell* cell, int32_t delta) const;
    // Whether the six cells after the current player's all carry an education offer.
    bool CheckAllCell() const;
    // The kind of event of the cell, for issue reports.
    std::string GetCellInfo(int32_t cellIndex) const;
    void ShowWaitIcon() { waitIconShown = true; }
    void HideWaitIcon() { waitIconShown = false; }
    int32_t cellCount() const override { return static_cast<int32_t>(boardCells.size()); }

    QVector3D CellPosition(int32_t cellIndex) const override;
    void TurnCellLight(int32_t cellIndex, bool turnOn) override;
    std::optional<int32_t> MonthOfMonthCell(int32_t cellIndex) const override;
    bool IsDividendsDayCell(int32_t cellIndex) const override;

    // The answer to the store-update offer.
    void OnGameUpdateClosed(bool result);
    // No party runs and the title menu is on screen.
    bool OnTitleMenu() const;

protected:
    Player* SeatedPlayer(SeatId seat) const override;
    int32_t IncomeOfCurrentPlayer() const override;
    void OnCreate() override;
    void OnFirstRun() override;
    // The queue pump.
    void OnUpdate() override;
    void OnQuit() override;

private:
    // The players' names follow a change of language, on a screen or without one.
    Subscription languageChanged_;
    // The party set up, loaded or restarted last: what a restart replays.
    std::shared_ptr<const SavedGameSession> partySession_;
    // The pump's pick: the index of the step that may run now, or none.
    std::optional<std::size_t> NextRunnableStep() const;
    void CheckWinFail(const QueueItem& action);
    void RunCellEvent(const QueueItem& action);
    void RunWorkEvent(const QueueItem& action);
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
