#pragma once

#include <cstdint>
#include <random>

// The one shared uniform generator the game rules draw from. Integer ranges exclude the upper
// bound and an empty range gives its lower bound; float ranges include both bounds. The mapping
// from the generator's integers is our own, so a seed gives the same sequence with every library.
class Random {
public:
    static void Seed(uint32_t seed);
    // Seeds from the clock; done once at start-up by the app.
    static void SeedFromClock();

    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A float from 0 to 1, both included.
    static float Value();

    // The raw 32-bit draw the ranges are built on.
    static uint32_t NextUInt();

private:
    static std::mt19937& engine();
};
