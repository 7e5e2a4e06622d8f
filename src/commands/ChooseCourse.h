#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"

#include <memory>

// Studying a course: the seat takes it with booking, pays its price, the game log tells of it and
// the queue goes on.
class ChooseCourse : public SeatCommand {
public:
    ChooseCourse(Player* seat, std::shared_ptr<const Card> course) : SeatCommand(seat), course_(std::move(course)) {}

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "ChooseCourse"; }
    bool apply() override;

private:
    std::shared_ptr<const Card> course_;
};
