#include "party/SeatId.h"

SeatId SeatId::Next() {
    // Never reset, not even between parties: a number given again would let a stale step or lot
    // find a new player.
    static uint64_t given = 0;
    return SeatId(++given);
}
