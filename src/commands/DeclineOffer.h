#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"

#include <memory>

// Declining an offered card: the seat rejects it (its reject effects, the game log line) and the
// queue goes on.
class DeclineOffer : public SeatCommand {
public:
    DeclineOffer(Player* seat, std::shared_ptr<const Card> card) : SeatCommand(seat), card_(std::move(card)) {}

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "DeclineOffer"; }
    bool apply() override;

private:
    std::shared_ptr<const Card> card_;
};
