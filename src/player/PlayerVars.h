#pragma once

#include "utils/OrderedMap.h"

#include <string>

class MarketLot;
class Player;

// The template variables of a player and of a marketplace lot. They join the helpers of
// utils/Helpers.h.
namespace Helpers {

// The 11 template variables of a player, from "player" (its title) to "fineByAge".
OrderedMap<std::string, std::string> VarsDictWithPlayer(const Player& player);
// The card variables of the lot's card, then the lot's own: "lotType", "lot", "seller" and the
// lot's "price", which keeps the card price's place.
OrderedMap<std::string, std::string> VarsDictWithLot(const MarketLot& lot);

}  // namespace Helpers
