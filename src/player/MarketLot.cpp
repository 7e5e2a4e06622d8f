#include "player/MarketLot.h"

#include <utility>

MarketLot::MarketLot(std::shared_ptr<Card> card, Player* seller, int32_t price, int32_t lifetime)
    : card(std::move(card)), seller(seller), lifetime(lifetime), price(price) {}
