#pragma once

#include "cards/Card.h"
#include "party/SeatId.h"

#include <cstdint>
#include <memory>
#include <string>

class Player;

// A lot on the marketplace. An asset lot (lifetime -1) offers the seller's owned card itself at
// an asking sum; an opportunity lot (lifetime 0 or more: the seller's turns it has left) passes
// an offered card that nobody owns yet on for a mark-up.
class MarketLot {
public:
    MarketLot(std::shared_ptr<Card> card, const Player* seller, int32_t price, int32_t lifetime);

    std::shared_ptr<Card> card;
    // The seller's seat: a lot of a player who has left the party has no seller to be found.
    SeatId seller;
    int32_t lifetime = -1;
    // Positive: the asking sum of an asset lot, the mark-up of an opportunity lot.
    int32_t price = 0;
    // Bought by another player; the seller completes the sale at its next turn begin.
    bool onTransit = false;

    bool isOpportunity() const { return lifetime >= 0; }
    // What a buyer pays: the asking sum, or the card's current cost plus the mark-up.
    int32_t TotalPrice() const;
    // The text of the lot's kind, for the lot type template variable.
    std::string TypeToString() const;
    // The seller's name; empty once the seller has left the party.
    std::string SellerTitle() const;
};
