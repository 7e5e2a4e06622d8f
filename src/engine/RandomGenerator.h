#pragma once

#include <cstdint>
#include <random>

// One uniform generator with the game's own mapping from its integers to ranges: integer ranges
// exclude the upper bound and an empty range gives its lower bound; float ranges include both
// bounds. The mapping is ours, so a seed gives the same sequence with every library.
class RandomGenerator {
public:
    static constexpr uint32_t DefaultSeed = 5489u;

    explicit RandomGenerator(uint32_t seed = DefaultSeed) : engine_(seed) {}

    void Seed(uint32_t seed) { engine_.seed(seed); }
    void SeedFromClock();

    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    // A float from 0 to 1, both included.
    float Value();
    // The raw 32-bit draw the ranges are built on.
    uint32_t NextUInt() { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};
