#pragma once

#include "cards/Card.h"

#include <string_view>

// The consumer basket: the monthly living cost the player model keeps as a card of its own kind.
class BasketCard : public Card {
public:
    BasketCard() = default;
    explicit BasketCard(std::string_view id) : Card(id) {}
};
