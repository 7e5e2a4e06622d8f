#pragma once

#include "commands/SeatCommand.h"
#include "party/ChoiceType.h"

// Declining a choice, or the courses that an education choice led to: the game log tells of it
// and the queue goes on.
class DeclineChoice : public SeatCommand {
public:
    DeclineChoice(Player* seat, ChoiceType type) : SeatCommand(seat), type_(type) {}

    std::optional<CommandRefusal> check() const override { return std::nullopt; }

protected:
    const char* name() const override { return "DeclineChoice"; }
    bool apply() override;

private:
    ChoiceType type_;
};
