#pragma once

#include "cards/Card.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <memory>

class MarketLot;
class Player;

// One marketplace lot of a saved player; the seller is the saved player that holds it.
class SavedMarketLot {
public:
    // An empty record, as a save file is read into.
    SavedMarketLot() = default;
    // The copy of a lot. Its card is a deep copy, so later play does not change a save held in
    // memory; loading finds an asset lot's card among the player's own cards by id.
    explicit SavedMarketLot(const MarketLot& lot);

    std::shared_ptr<Card> card;
    // -1 for an owned asset on sale; 0 or more for an opportunity with that many seller's turns left.
    int32_t lifetime = -1;
    int32_t price = 0;
    // Bought by another player, settled at the seller's next turn begin.
    bool onTransit = false;

    // The saved lot given to a lot of its seller, made without a card. An asset lot finds its card
    // among the seller's own cards by id: none when the seller no longer holds it.
    void RebuildInto(MarketLot& lot, const Player& seller) const;
};
