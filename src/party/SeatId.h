#pragma once

#include <cstdint>

// Names a player's seat without pointing at the player: a queued step, a market lot or a window
// that outlives a kicked player asks the game for the seat and finds nobody, never a freed object.
// Each player gets its own number when it is made; no number is given twice while the game runs.
class SeatId {
public:
    // No seat.
    constexpr SeatId() = default;
    // A number no player has had before.
    static SeatId Next();

    constexpr explicit operator bool() const { return value_ != 0; }
    friend constexpr bool operator==(SeatId, SeatId) = default;

private:
    constexpr explicit SeatId(uint64_t value) : value_(value) {}
    uint64_t value_ = 0;
};
