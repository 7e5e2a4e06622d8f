#pragma once

#include "cards/Card.h"
#include "commands/SeatCommand.h"

#include <cstdint>
#include <memory>

// Selling shares of one of the seat's stock holdings at the market's price; selling them all gives
// the holding up. A count above the holding sells the holding. It never holds the queue.
class SellShares : public SeatCommand {
public:
    SellShares(Player* seat, std::shared_ptr<Card> holding, int64_t count)
        : SeatCommand(seat), holding_(std::move(holding)), count_(count) {}

    // The shares that are sold: the count, at most the holding's.
    int32_t shares() const;
    // The sale gives the whole holding up.
    bool sellsAll() const { return holding_ && shares() == holding_->stockCount; }

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "SellShares"; }
    bool apply() override;

private:
    std::shared_ptr<Card> holding_;
    int64_t count_;
};
