/*
 * Sells part or all of a holding through the seat, using one clamped count for both the check and
 * the sale.
 */
#include "commands/SellShares.h"

#include "player/Player.h"

#include <algorithm>

int32_t SellShares::shares() const {
    if (!holding_)
        return 0;
    // Clamped in 64 bits before narrowing: asking for 500 of 120 held gives 120, and a negative
    // count gives 0.
    return static_cast<int32_t>(std::clamp<int64_t>(count_, 0, holding_->stockCount));
}

std::optional<CommandRefusal> SellShares::check() const {
    if (const std::optional<CommandRefusal> refusal = SeatAndCard(holding_ != nullptr))
        return refusal;
    // The card must be in the seat's stock deck, not merely exist.
    if (!seat_->decks[CategoryIndex(CardCategory::Stock)].Contains(holding_.get()))
        return CommandRefusal::NotHeld;
    if (shares() <= 0)
        return CommandRefusal::NoShares;
    return std::nullopt;
}

bool SellShares::apply() {
    return seat_->SellStock(*holding_, shares());
}
