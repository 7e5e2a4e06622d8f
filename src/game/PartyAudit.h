#pragma once

#include "engine/Subscription.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class GameManager;
class Player;

// Watches a running party for bookkeeping faults that no single rule can see: cash changed other
// than through the money operation, and the current player's figures, job and business bonuses or
// share prices differing from what its cards and the market give. Built once the game screen
// exists; the flow tests and the party runner check with it after every frame. It only reads: the
// party plays the same with it and without it.
class PartyAudit {
public:
    explicit PartyAudit(const GameManager& game);

    // What is broken now, one text per fault; empty while all is well. A fault is told once: the
    // cash it saw becomes the expected cash, and a balance fault is told again only once it has
    // been mended in between.
    std::vector<std::string> Check();

private:
    void CheckCash(std::vector<std::string>& faults);
    void CheckBalance(std::vector<std::string>& faults);
    static void CheckShares(const Player& player, std::vector<std::string>& found);
    static void CheckBonuses(const Player& player, std::vector<std::string>& found);
    static void CheckFigures(const Player& player, std::vector<std::string>& found);
    // A card's figures reach the balance only when its booking is done.
    bool BookingPending() const;

    const GameManager& game_;
    Subscription cashChanged_;
    // The cash each seat's money operation last left; a seat first seen is taken as it stands.
    std::map<const Player*, int64_t> toldCash_;
    // The balance faults found at the last check.
    std::set<std::string> toldBalance_;
};
