#include "player/MarketLot.h"

#include "config/Localization.h"
#include "utils/Helpers.h"

#include <cstdlib>
#include <utility>

MarketLot::MarketLot(std::shared_ptr<Card> card, Player* seller, int32_t price, int32_t lifetime)
    : card(std::move(card)), seller(seller), lifetime(lifetime), price(price) {}

int32_t MarketLot::TotalPrice() const {
    // Magnitudes are taken in 64 bits: the lowest 32-bit value has no 32-bit magnitude.
    if (!isOpportunity())
        return Helpers::SafeIntAddition(std::llabs(price), 0);
    return Helpers::SafeIntAddition(std::llabs(card->price()), price);
}

std::string MarketLot::TypeToString() const {
    return isOpportunity() ? Localization::StringForKey("marketOpportunity") : Localization::StringForKey("marketActive");
}
