#pragma once

#include "cards/PartyFigures.h"
#include "engine/SceneInstance.h"
#include "party/GameState.h"
#include "party/QueueItem.h"
#include "party/SeatId.h"

#include <QVector3D>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class Player;

// The party as the rules of a seat see it: the players in turn order, the one whose turn it is,
// the phase, and the action queue, of which at most one step runs a frame. The game manager runs
// it; a scene without a party has none.
class Party : public SceneInstance<Party, PartyFigures> {
public:
    // The phase of the party; NoGame while none runs.
    GameState state = GameState::NoGame;
    // Id of the running party (8 random letters or digits, or the id of the save it came from).
    std::string gameId;
    // The party in turn order; the first is the first player.
    std::vector<Player*> players;
    // An autosave is due before the next human turn; the autosave clears it.
    bool needForAutosave = false;
    // The pending steps. A turn appends its own; interrupts go to the front, so the newest runs
    // first. An entry may be empty: a bookkeeping step for a card with nothing to book is queued
    // unchecked and skipped when its turn comes.
    std::deque<std::optional<QueueItem>> actionsQueue;

    // The one answer to who is playing now: the current player of the running party, or null.
    static Player* CurrentPlayer();
    // The player of the running party in that seat; null for no seat and for a player who has
    // left the party.
    static Player* PlayerInSeat(SeatId seat);
    // Makes the player the current one without handing the turn over (no cell light, camera or
    // turn begin): a seat is set up as the current player, whose figures its texts read. Null
    // leaves the party without a current player.
    void SeatAsCurrent(Player* player) { currentPlayerScript = player; }

    // Puts a notice for every player at the front; it runs whoever's turn it is.
    void NotificateGlobal(Wording title, Wording text);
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

    // A human's decision (an offered card, a choice, the courses of an education kind) holds the
    // rest of the turn from the moment the rules ask it until the command that answers it runs,
    // whatever reopens the queue meanwhile and however long the screen takes to show or fade it.
    void AskDecision(SeatId seat) { decisionSeat_ = seat; }
    // The seat's decision is answered, or it is withdrawn (its window closed to be asked again, its
    // player gone); a decision of another seat stays.
    void EndDecision(SeatId seat) {
        if (decisionSeat_ == seat)
            decisionSeat_ = SeatId();
    }
    bool AwaitsDecision() const { return static_cast<bool>(decisionSeat_); }

    bool IsInParty(const Player* player) const;
    // Whether a human plays in the party.
    virtual bool HasHuman() const = 0;
    // The first player in turn order, or null when the party is empty.
    Player* firstPlayer() const { return players.empty() ? nullptr : players.front(); }

    // Board cells per month: the cell count divided by 12.
    int32_t cellsInMonth() const { return cellCount() / 12; }
    // The board's cells by index, 0 to cellCount() - 1; an index off the board has no cell.
    // The index delta cells after cellIndex, once round the board.
    int32_t NextCellIndex(int32_t cellIndex, int32_t delta) const;
    // The month from 0 of a cell; none for a cell outside the twelve months (the cells left over
    // when the count is not a multiple of 12, a negative index, a board of fewer than 12 cells).
    std::optional<int32_t> MonthForCellIndex(int32_t cellIndex) const;
    // The board-local point where a token stands on the cell.
    virtual QVector3D CellPosition(int32_t cellIndex) const = 0;
    // Fades the cell's highlight in or out.
    virtual void TurnCellLight(int32_t cellIndex, bool turnOn) = 0;
    // The month of the month event on the cell at that index; none for a cell without one and
    // for an index off the board.
    virtual std::optional<int32_t> MonthOfMonthCell(int32_t cellIndex) const = 0;
    // Whether the dividend day is held when the first player steps on the cell.
    virtual bool IsDividendsDayCell(int32_t cellIndex) const = 0;

protected:
    virtual Player* SeatedPlayer(SeatId seat) const = 0;

    // The player whose turn it is; null outside a party.
    Player* currentPlayerScript = nullptr;
    // The action queue runs only while this is set; a step that waits for a decision clears it and
    // the decision sets it again.
    bool checkQueue = false;
    // The seat whose decision is asked and not answered yet; none.
    SeatId decisionSeat_;
};
