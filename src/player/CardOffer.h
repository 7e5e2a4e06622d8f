#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class Card;

// An offered card for the seat whose turn it is: a computer opponent answers it at once through
// its rules, with or without a screen; a human is shown it in the offered-card window.
class CardOffer {
public:
    CardOffer() = delete;

    // Whether an offer can be made now: there is a seat whose turn it is, and it is an opponent or
    // the scene has a screen. Logs the caller's loss when not.
    static bool CanOffer(std::string_view caller);
    // Offers the card; none offers a new empty card.
    static void ToCurrentSeat(const std::shared_ptr<const Card>& card);

    // The monthly income the card offers: a business still being set up offers what its first
    // delayed event will pay.
    static int32_t OfferedIncome(const Card& card);
    // Realty income is offered at today's realty bonus of the market, and the answer takes it so.
    static void PriceRealty(Card& card, int32_t income);
};
