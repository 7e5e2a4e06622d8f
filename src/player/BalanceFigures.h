#pragma once

#include <cstdint>

// A player's monthly figures as the owned cards add them up, before they are written onto the
// player: what the balance recomputation writes, and what a check compares with the held figures.
struct BalanceFigures {
    int32_t income = 0;
    // A sum of negative amounts, the living cost included.
    int32_t expense = 0;
    int32_t active = 0;
    int32_t passive = 0;
    int32_t time = 0;
    // The consumer basket's living cost, a positive amount; 0 without a basket.
    int32_t basket = 0;

    bool operator==(const BalanceFigures&) const = default;
};
