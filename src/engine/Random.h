#pragma once

#include "engine/RandomGenerator.h"

#include <cstdint>

// The one shared uniform generator the game rules draw from (ranges as `RandomGenerator` maps
// them). Presentation (songs, effects, visual jitter) draws from a generator of its own, so the
// rules' draws of a seeded party never depend on what the speakers or the window did.
class Random {
public:
    static void Seed(uint32_t seed) { Rules().Seed(seed); }
    // Seeds from the clock; done once at start-up by the app.
    static void SeedFromClock() { Rules().SeedFromClock(); }

    static int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
        return Rules().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) { return Rules().Range(minInclusive, maxInclusive); }
    // A float from 0 to 1, both included.
    static float Value() { return Rules().Value(); }

    // The raw 32-bit draw the ranges are built on.
    static uint32_t NextUInt() { return Rules().NextUInt(); }

    // The generator of presentation draws.
    static RandomGenerator& Presentation();

private:
    static RandomGenerator& Rules();
};
