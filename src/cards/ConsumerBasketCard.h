#pragma once

#include "cards/BasketCard.h"

#include <memory>
#include <string_view>

// The player's living-cost card, which every player holds in the Other set.
namespace ConsumerBasketCard {

inline constexpr std::string_view kId = "@basket";

// The basket as a new player gets it: with the texts of every language and the settings' default
// share of income.
std::shared_ptr<BasketCard> New();

}  // namespace ConsumerBasketCard
