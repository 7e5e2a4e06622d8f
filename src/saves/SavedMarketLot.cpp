#include "saves/SavedMarketLot.h"

#include "player/MarketLot.h"
#include "player/Player.h"
#include "saves/LoadedCard.h"
#include "saves/SaveStateRecords.h"

SavedMarketLot::SavedMarketLot(const MarketLot& lot) { SavedRecord::Snapshot(*this, lot); }

void SavedMarketLot::RebuildInto(MarketLot& lot) const { SavedRecord::Rebuild(*this, lot); }

void SavedMarketLot::GiveCard(MarketLot& lot, const SavedMarketLot& saved) {
    lot.card = saved.lifetime >= 0 ? LoadedCard::CopyOf(*saved.card) : lot.seller->FindCard(saved.card->id());
}
