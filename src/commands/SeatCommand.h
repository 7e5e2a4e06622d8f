#pragma once

#include "commands/CommandRefusal.h"
#include "utils/OrderedMap.h"

#include <optional>
#include <string>

class Player;

// A decision a seat applies to the model, the same whoever makes it: a window's button, a computer
// opponent, the tutorial or a test. It says beforehand whether it can run and why not; run applies
// it only then, and a refused run is logged with its reason and changes nothing.
class SeatCommand {
public:
    virtual ~SeatCommand() = default;

    // Why the command cannot run now; none when it can.
    virtual std::optional<CommandRefusal> check() const = 0;
    // Applies the command when it can run. False when it was refused, or when the model turned it
    // down and logged why.
    bool run();

protected:
    explicit SeatCommand(Player* seat) : seat_(seat) {}

    // The command's name in the diagnostics log.
    virtual const char* name() const = 0;
    virtual bool apply() = 0;

    // The refusal of a command on a card when the seat or the card is missing; none when both are there.
    std::optional<CommandRefusal> SeatAndCard(bool cardGiven) const;

    // A line of the game log; without a game screen the loss is logged.
    void GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars = {}) const;
    // Gives the action queue back; without a game the queue stays stopped, and that is logged.
    void ResumeQueue() const;
    // The seat's decision is answered: a command that answers one says so before it applies
    // itself, so that a decision it asks in turn (a size after the income kind) holds the turn again.
    void AnswerDecision() const;

    Player* seat_;
};
