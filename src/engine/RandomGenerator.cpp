#include "engine/RandomGenerator.h"

#include <chrono>

void RandomGenerator::SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

int32_t RandomGenerator::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps the 32-bit draw onto the span without a division.
    const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float RandomGenerator::Value() {
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    const float result = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding can step just past a bound; both bounds are part of the range.
    if (minInclusive <= maxInclusive)
        return result < minInclusive ? minInclusive : (result > maxInclusive ? maxInclusive : result);
    return result;
}
