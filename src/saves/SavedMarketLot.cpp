/*
 * Copies a marketplace lot into a save and back through the record traits.
 */
#include "saves/SavedMarketLot.h"

#include "player/MarketLot.h"
#include "player/Player.h"
#include "saves/LoadedCard.h"
#include "saves/SaveStateRecords.h"

SavedMarketLot::SavedMarketLot(const MarketLot& lot) {
    SavedRecord::Snapshot(*this, lot);
}

void SavedMarketLot::RebuildInto(MarketLot& lot, const Player& seller) const {
    SavedRecord::Rebuild(*this, lot);
    // The seller must already hold its cards here, or an asset lot finds none. Lifetime 0 still
    // counts as an opportunity.
    lot.card = lifetime >= 0 ? LoadedCard::CopyOf(*card) : seller.FindCard(card->id());
}
