#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"
#include "player/MarketLot.h"

#include <cstdint>
#include <memory>

// Offering an owned card for the price asked: a business or realty of a seat that is not bankrupt
// goes on the marketplace as the seat's lot; anything else, and whatever a bankrupt seat offers, is
// sold at once for the price. It never holds the queue.
class SellOwnedCard : public SeatCommand {
public:
    SellOwnedCard(Player* seat, std::shared_ptr<Card> card, int32_t price)
        : SeatCommand(seat), card_(std::move(card)), price_(price) {}

    // Whether the card would wait on the marketplace for a buyer rather than be sold at once.
    static bool GoesOnMarket(const Player& seat, const Card& card);

    // The lot made by the last run (listed, or sold at once); null before.
    const std::shared_ptr<MarketLot>& lot() const { return lot_; }

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "SellOwnedCard"; }
    bool apply() override;

private:
    std::shared_ptr<Card> card_;
    int32_t price_;
    std::shared_ptr<MarketLot> lot_;
};
