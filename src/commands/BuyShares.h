#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"

#include <cstdint>
#include <memory>

// Buying shares of an offered stock at the market's price, long (paid now) or short (opened for
// the short-position term, nothing paid now): the card becomes a holding of its own id, taken with
// booking; the game log tells of it and the queue goes on at once.
class BuyShares : public SeatCommand {
public:
    // The share price is the market's, negative as a cost; the card is the offer's own copy and
    // becomes the holding.
    BuyShares(Player* seat, std::shared_ptr<Card> stock, int32_t sharePrice, int32_t count, bool shortPosition)
        : SeatCommand(seat), stock_(std::move(stock)), sharePrice_(sharePrice), count_(count), short_(shortPosition) {}

    // The most shares the cash pays for at the price (negative) that a holding can keep: its sum
    // stays within 32 bits. None without a price.
    static int32_t AffordableShares(const Player& seat, int32_t sharePrice);

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "BuyShares"; }
    bool apply() override;

private:
    std::shared_ptr<Card> stock_;
    int32_t sharePrice_;
    int32_t count_;
    bool short_;
};
