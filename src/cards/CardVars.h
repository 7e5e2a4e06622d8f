#pragma once

#include "utils/OrderedMap.h"

#include <string>

class Card;

// A card's template variables. They join the helpers of utils/Helpers.h.
namespace Helpers {

// The 34 template variables of a card, in the order that puts every longer name before a
// name it begins with ("_incomeWithBonus" before "_income").
OrderedMap<std::string, std::string> VarsDictWithCard(const Card& card);

}  // namespace Helpers
