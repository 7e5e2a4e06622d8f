/*
 * Works out what a lot costs its buyer and the texts that describe it, with the lot's kind decided
 * by its lifetime alone.
 */
#include "player/MarketLot.h"

#include "config/Localization.h"
#include "party/Party.h"
#include "player/Player.h"
#include "utils/Helpers.h"

#include <cstdlib>
#include <utility>

MarketLot::MarketLot(std::shared_ptr<Card> card, const Player* seller, int32_t price, int32_t lifetime)
    : card(std::move(card)), seller(seller ? seller->seat() : SeatId()), lifetime(lifetime), price(price) {}

int32_t MarketLot::TotalPrice() const {
    // Magnitudes are taken in 64 bits: the lowest 32-bit value has no 32-bit magnitude.
    if (!isOpportunity())
        return Helpers::SafeIntAddition(std::llabs(price), 0);
    // A card priced at -1000 with a mark-up of 200 costs the buyer 1200.
    return Helpers::SafeIntAddition(std::llabs(card->price()), price);
}

std::string MarketLot::SellerTitle() const {
    // Looked up by seat on each call, so no pointer to a departed player is kept.
    const Player* player = Party::PlayerInSeat(seller);
    return player ? player->title : std::string();
}

std::string MarketLot::TypeToString() const {
    return isOpportunity() ? Localization::StringForKey("marketOpportunity")
                           : Localization::StringForKey("marketActive");
}
