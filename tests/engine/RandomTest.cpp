/*
 * Checks the random ranges through repeatable seeded draws: the exact sequence for one seed, the
 * bounds of integer and float ranges, and the separation of the presentation generator from the
 * main one. Seed restarts the shared generator, so the order of draws after it matters.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, SeedGivesTheSameSequence) {
    // Pins the mapping from the generator to ranges: a change here changes every seeded game.
    Random::Seed(42);
    std::vector<int32_t> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(Random::Range(0, 100));
    const float f = Random::Range(0.0f, 1.0f);
    Random::Seed(42);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ints[i], Random::Range(0, 100));
    EXPECT_EQ(f, Random::Range(0.0f, 1.0f));
    // Comparing two runs would miss a changed mapping, as both would change alike; the literal
    // values catch it.
    EXPECT_EQ(ints, (std::vector<int32_t>{37, 79, 95, 18, 73, 77}));
}

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    Random::Seed(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = Random::Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        // Shows that the lower bound itself is reachable, not just respected.
        sawLow |= v == -2;
    }
    EXPECT_TRUE(sawLow);
}

TEST(Random, EmptyRangeGivesItsLowerBound) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, FullIntegerRangeStaysInside) {
    Random::Seed(1);
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit in a signed 32-bit integer, so a plain
        // subtraction in int32_t would overflow.
        const int32_t v = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangesIncludeBothBounds) {
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(-1.5f, 2.5f);
        EXPECT_GE(v, -1.5f);
        EXPECT_LE(v, 2.5f);
    }
}

TEST(Random, PresentationDrawsHaveAGeneratorOfTheirOwn) {
    Random::Seed(42);
    Random::Presentation().Seed(42);
    for (int i = 0; i < 10; ++i)
        Random::Presentation().Range(0, 100);
    // The rules' sequence is the one the seed gives, however much presentation drew.
    EXPECT_EQ(Random::Range(0, 100), 37);
}
