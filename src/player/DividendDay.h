#pragma once

#include "cards/DelayedEvent.h"

#include <string>
#include <string_view>
#include <vector>

class Player;

// The dividend day as the seats live it: the market's paying stocks pay the players who hold them
// and gap down, and the first player holds the lifts that bring them back up.
class DividendDay {
public:
    // Every paying stock of the scene's market pays its percent of the market value on the long
    // shares held and charges it on the short ones, each player's net rounded to the money step;
    // every paying stock gaps down at the next market month and is lifted back some months later
    // by events held by the first player. The first player's report is returned ("" when it has
    // none, or without a market); the others' go to the game log.
    static std::string UpdateDividends(const std::vector<Player*>& players);
    // The id of the hidden card that holds the pending lifts.
    static constexpr std::string_view kDividendLiftCardId = "delayedstockfactor";
    // The pending lifts of one player move to another (the kick of the first player hands them to
    // the next first player), added to the lifts it already holds.
    static void PassDividendLifts(Player& from, Player& to);

private:
    // Adds the lifts to the player's hidden card, or gives it one holding them.
    static void GiveDividendLifts(Player& player, const std::vector<DelayedEvent>& lifts);
};
