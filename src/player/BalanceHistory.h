#pragma once

#include <cstdint>
#include <vector>

// A player's monthly snapshots, drawn on the game-over graphs. The six lists always have equal
// length: one entry per snapshot.
class BalanceHistory {
public:
    std::vector<int64_t> money;
    std::vector<int32_t> income;
    std::vector<int32_t> expense;
    std::vector<int32_t> active;
    std::vector<int32_t> passive;
    std::vector<int32_t> time;
    // The player's yearsPassed at the last snapshot.
    int32_t yearsPassed = 0;

    // A record with copies of the six lists; saves copy the history both ways.
    BalanceHistory DeepCopy() const { return *this; }

    bool operator==(const BalanceHistory&) const = default;
};
