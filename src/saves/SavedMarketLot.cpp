#include "saves/SavedMarketLot.h"

#include "player/MarketLot.h"

SavedMarketLot::SavedMarketLot(const MarketLot& lot)
    : card(lot.card ? lot.card->DeepCopy() : nullptr),
      lifetime(lot.lifetime),
      price(lot.price),
      onTransit(lot.onTransit) {}
