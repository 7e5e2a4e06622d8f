#pragma once

#include "engine/Subscription.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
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
    // What a frame that changes the current player's balance changes as well: the party's flow
    // (the queue, its pause, the game state, who is current and where its token stands) or the
    // player's own cash, figures, mood and holdings.
    struct Moment {
        const Player* current = nullptr;
        std::size_t queued = 0;
        bool checkQueue = false;
        int32_t state = 0;
        int32_t cell = 0;
        bool moving = false;
        int64_t money = 0;
        int32_t income = 0, expense = 0, active = 0, passive = 0, time = 0, mood = 0;
        std::size_t cards = 0, underBooking = 0;
        bool operator==(const Moment&) const = default;
    };
    // Recomputing the balance costs as much as the rest of a frame, and most frames only wait.
    // The balance is checked in every frame whose moment differs from the last one checked, and
    // every kRecheckChecks checks in any case, for a change that shows nowhere else.
    static constexpr int kRecheckChecks = 40;
    Moment Now() const;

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
    std::optional<Moment> checkedAt_;
    int checksSinceBalance_ = 0;
};
