/*
 * Checks the random helpers against the seeded generator they draw from. Reseeding with the same
 * number replays the same draws, which lets a test predict a helper's result from raw Random
 * calls. Other tests draw many times and compare the counts or the set of values seen. A helper
 * that took more or fewer draws per call would break the replayed comparisons.
 */
#include "utils/Helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace {

// The values have gaps and one is negative, so a draw over a plain integer range would produce
// undeclared ones.
enum class Suit { Spades = 1, Hearts = 5, Clubs = -2 };

}  // namespace

// Supplies the list of values that GetRandomEnum needs for this type.
template <>
struct EnumValues<Suit> {
    static constexpr std::array all{Suit::Spades, Suit::Hearts, Suit::Clubs};
};

TEST(HelpersRandom, NumberIsTheSmallestTriangleReachingTheDraw) {
    constexpr int kDraws = 500;
    Random::Seed(11);
    std::vector<int32_t> draws;
    for (int i = 0; i < kDraws; ++i)
        draws.push_back(Random::Range(0, 4950));
    // The second pass must consume one draw per call. A draw of 7 gives 4, since 3 * 4 / 2 = 6
    // falls short and 4 * 5 / 2 = 10 reaches it.
    Random::Seed(11);
    for (const int32_t draw : draws) {
        // The smallest k with k(k+1)/2 >= draw, in closed form.
        const auto expected = static_cast<int32_t>(std::ceil((std::sqrt(1.0 + 8.0 * draw) - 1.0) / 2.0));
        ASSERT_EQ(Helpers::GetRandomNumber(), expected) << "draw " << draw;
    }
}

TEST(HelpersRandom, NumberStaysInRangeAndFavoursHighValues) {
    constexpr int kDraws = 495000;
    Random::Seed(3);
    std::array<int, 100> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int32_t n = Helpers::GetRandomNumber();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 99);
        ++counts[static_cast<std::size_t>(n)];
    }
    // k has k chances in 4,950 (0 one, 99 only 98): 100 draws per chance here.
    for (std::size_t k = 1; k < 99; ++k)
        EXPECT_NEAR(counts[k], 100.0 * static_cast<double>(k), 5.0 * std::sqrt(100.0 * static_cast<double>(k)) + 20)
            << k;
    // The draw ends at 4,949, which cuts 99 to the 98 chances that 98 has, so the two counts
    // should nearly match.
    EXPECT_NEAR(counts[99], counts[98], 0.1 * counts[98]);
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), counts[0]);
    EXPECT_LT(counts[0], counts[1]);
}

TEST(HelpersRandom, CoinFollowsItsLikelihood) {
    Random::Seed(5);
    int never = 0, always = 0, quarter = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        never += Helpers::RandomBool(0.0f) + Helpers::RandomBool(-0.5f);
        always += Helpers::RandomBool(1.0001f) + Helpers::RandomBool(2.0f);
        quarter += Helpers::RandomBool(0.25f);
    }
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, 2 * kDraws);
    // The margin of 400 around 5,000 is more than six standard deviations, which are about 61
    // here.
    EXPECT_NEAR(quarter, kDraws / 4, kDraws / 50);

    // One float draw per coin, compared below the likelihood.
    Random::Seed(9);
    std::vector<bool> expected;
    for (int i = 0; i < 100; ++i)
        expected.push_back(Random::Value() < 0.5f);
    Random::Seed(9);
    for (const bool value : expected)
        ASSERT_EQ(Helpers::RandomBool(0.5f), value);
}

TEST(HelpersRandom, StringUsesLettersAndDigitsOnly) {
    Random::Seed(21);
    EXPECT_EQ(Helpers::RandomString(0), "");
    EXPECT_EQ(Helpers::RandomString(-3), "");
    const std::string id = Helpers::RandomString(8);
    EXPECT_EQ(id.size(), 8u);
    // The same id must come straight after the seed, so the two empty strings above may not
    // consume draws.
    Random::Seed(21);
    EXPECT_EQ(Helpers::RandomString(8), id);

    const std::string text = Helpers::RandomString(5000);
    ASSERT_EQ(text.size(), 5000u);
    const std::set<char> seen(text.begin(), text.end());
    // 26 capitals, 26 small letters and 10 digits make 62, and 5,000 characters are enough to meet
    // them all.
    EXPECT_EQ(seen.size(), 62u);
    for (const char c : seen)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
}

TEST(HelpersRandom, EnumDrawsEveryDeclaredValueOnly) {
    Random::Seed(2);
    std::set<Suit> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(Helpers::GetRandomEnum<Suit>());
    EXPECT_EQ(seen, (std::set<Suit>{Suit::Spades, Suit::Hearts, Suit::Clubs}));
}
