/*
 * Wraps the card in a lot at the asked price, then either lists that lot or sells it at once.
 */
#include "commands/SellOwnedCard.h"

#include "player/Player.h"

bool SellOwnedCard::GoesOnMarket(const Player& seat, const Card& card) {
    return !seat.isBankrupt() && (card.isBusiness() || card.isRealty());
}

std::optional<CommandRefusal> SellOwnedCard::check() const {
    const std::optional<CommandRefusal> refusal = SeatAndCard(card_ != nullptr);
    // A missing seat or card outranks a bad price; zero and negative prices give NoPrice.
    return refusal || price_ > 0 ? refusal : CommandRefusal::NoPrice;
}

bool SellOwnedCard::apply() {
    lot_ = std::make_shared<MarketLot>(card_, seat_, price_, -1);
    if (GoesOnMarket(*seat_, *card_))
        seat_->AddLotToMarket(lot_);
    else
        seat_->SellLot(lot_);
    return true;
}
