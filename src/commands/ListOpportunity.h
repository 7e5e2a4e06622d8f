#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"
#include "player/MarketLot.h"

#include <cstdint>
#include <memory>

// Putting an offered card on the marketplace as the seat's opportunity, for the mark-up asked
// (game money, rounded down to whole money), for the opportunity's lifetime; the game log tells of
// it. The offer is neither taken nor declined: whoever answered gives the queue back.
class ListOpportunity : public SeatCommand {
public:
    ListOpportunity(Player* seat, std::shared_ptr<Card> card, int64_t markup)
        : SeatCommand(seat), card_(std::move(card)), markup_(markup) {}

    // The lot listed by the last run; null before.
    const std::shared_ptr<MarketLot>& lot() const { return lot_; }

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "ListOpportunity"; }
    bool apply() override;

private:
    std::shared_ptr<Card> card_;
    int64_t markup_;
    std::shared_ptr<MarketLot> lot_;
};
