// Player: the own marketplace lots.
#include "player/Player.h"

#include <algorithm>

// Finds and withdraws the player's own lot for a card, matching cards by address, so an equal copy
// of the card finds nothing.
std::shared_ptr<MarketLot> Player::LotForCardOnSale(const Card& card) const {
    const auto lot = std::find_if(lots.begin(), lots.end(), [&card](const auto& own) { return own->card.get() == &card; });
    return lot == lots.end() ? nullptr : *lot;
}

void Player::WithDrawLot(const Card& card) {
    if (const std::shared_ptr<MarketLot> lot = LotForCardOnSale(card))
        lots.erase(std::find(lots.begin(), lots.end(), lot));
}
