/*
 * Pins down how Helpers rounds, steps, adds, multiplies and negates money amounts. A step size is
 * first derived from the amount's magnitude and a factor; rounding goes to multiples of that step,
 * and the ladder climbs by it. Results are clamped to a range symmetric about zero, so the lowest
 * int32 or int64 value does not come out as a clamped result. The limit constants above the tests
 * feed those edge cases.
 */
#include "utils/Helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

// One amount and factor with the three expected results. Here floor means toward zero and ceil
// away from zero, so -155 floors to -150 and ceils to -160.
struct RoundingCase {
    float money;
    float factor;
    int32_t round;
    int32_t floor;
    int32_t ceil;
};

}  // namespace

// The magnitude picks the step: 1 below 100, then 10, 100 from 10,000, 1,000 from 100,000 and
// 10,000 from 1,000,000. The sign plays no part, as -100 gives 10 like 100.
TEST(HelpersMoney, StepGrowsAtEachThreshold) {
    const std::pair<float, float> cases[] = {
        {0, 1},       {99.9f, 1},   {100, 10},      {-100, 10},     {999, 10},        {9999, 10},
        {10000, 100}, {99999, 100}, {100000, 1000}, {999999, 1000}, {1000000, 10000}, {-5e9f, 10000},
    };
    for (const auto& [money, step] : cases) {
        SCOPED_TRACE(money);
        EXPECT_EQ(Helpers::levelForMoney(money, 1), step);
    }
    // The factor multiplies the step: 1,234 has a base step of 10, and 10 * 10 = 100.
    EXPECT_EQ(Helpers::levelForMoney(1234, 10), 100);
}

TEST(HelpersMoney, RoundsToTheStepSymmetricallyAboutZero) {
    const RoundingCase cases[] = {
        {155, 1, 160, 150, 160},
        {165, 1, 160, 160, 170},
        {-155, 1, -160, -150, -160},
        {-165, 1, -160, -160, -170},
        {9999, 1, 10000, 9990, 10000},
        {1234, 10, 1200, 1200, 1300},
        {0, 1, 0, 0, 0},
        {0, 10, 0, 0, 0},
        {99, 1, 99, 99, 99},
        {99.5f, 1, 100, 99, 100},
        {98.5f, 1, 98, 98, 99},
        {10001, 1, 10000, 10000, 10100},
        {1000001, 1, 1000000, 1000000, 1010000},
        {-1000001, 10, -1000000, -1000000, -1100000},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << " by " << c.factor);
        EXPECT_EQ(Helpers::MoneyRound(c.money, c.factor), c.round);
        EXPECT_EQ(Helpers::MoneyFloor(c.money, c.factor), c.floor);
        EXPECT_EQ(Helpers::MoneyCeil(c.money, c.factor), c.ceil);
        // Whole amounts are passed a second time as int32_t and must give the same results as the
        // float. The amounts in the table are small enough for the cast to be exact.
        if (c.money == std::trunc(c.money)) {
            const auto whole = static_cast<int32_t>(c.money);
            EXPECT_EQ(Helpers::MoneyRound(whole, c.factor), c.round);
            EXPECT_EQ(Helpers::MoneyFloor(whole, c.factor), c.floor);
            EXPECT_EQ(Helpers::MoneyCeil(whole, c.factor), c.ceil);
        }
    }
}

TEST(HelpersMoney, RoundingSaturatesInsteadOfWrapping) {
    // 2,147,483,647 becomes the float 2^31, whose ceiling step lies past the int32 range.
    EXPECT_EQ(Helpers::MoneyCeil(kMax32, 1), kMax32);
    // The lower bound is -2,147,483,647, one above the int32 minimum, so a clamped result can be
    // negated without overflow.
    EXPECT_EQ(Helpers::MoneyCeil(kMin32, 1), -kMax32);
    EXPECT_EQ(Helpers::MoneyRound(1e12f, 1), kMax32);
    EXPECT_EQ(Helpers::MoneyRound(-1e12f, 1), -kMax32);
    // The step itself can leave the range: 10 * 2e9 = 2e10, and 5,000 rounded up to one such step
    // is clamped.
    EXPECT_EQ(Helpers::MoneyCeil(5000, 2e9f), kMax32);
    // A zero or NaN factor makes the quotient meaningless: the amount rounds to nothing.
    EXPECT_EQ(Helpers::MoneyRound(5000, 0), 0);
    EXPECT_EQ(Helpers::MoneyCeil(5000, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Helpers::MoneyFloor(std::numeric_limits<float>::infinity(), 1), kMax32);
}

// From 10,000 the step is 100 * 10 = 1,000, giving 90 entries up to 99,000. From 100,000 it is
// 10,000, giving 16 more up to 250,000, hence 106.
TEST(HelpersMoney, LadderChangesStepWithTheAmount) {
    const std::vector<int32_t> steps = Helpers::MoneySteps(10000, 250000, 10);
    ASSERT_EQ(steps.size(), 106u);
    EXPECT_EQ(steps.front(), 10000);
    EXPECT_EQ(steps[1], 11000);
    EXPECT_EQ(steps[89], 99000);
    EXPECT_EQ(steps[90], 100000);
    EXPECT_EQ(steps[91], 110000);
    EXPECT_EQ(steps.back(), 250000);

    // Both ends round up before the climb: 12,345 and 12,999 both become 13,000, which lies above
    // the given maximum and is the single entry.
    EXPECT_EQ(Helpers::MoneySteps(12345, 12999, 10), (std::vector<int32_t>{13000}));
    EXPECT_TRUE(Helpers::MoneySteps(500, 100, 10).empty());
    // 101 and 100 round up to 110 and 100: min rounds above max.
    EXPECT_TRUE(Helpers::MoneySteps(101, 100, 1).empty());
}

// Tiny, zero, negative and NaN factors must not stall the climb. Strictly rising whole numbers
// from 10,000 to 250,000 number at most 240,001.
TEST(HelpersMoney, LadderEndsForEveryFactorAndNearTheInt32Limit) {
    const float factors[] = {0.5f, 0.0f, -1.0f, 2e9f, 1e-30f, std::numeric_limits<float>::quiet_NaN()};
    for (const float factor : factors) {
        SCOPED_TRACE(factor);
        const std::vector<int32_t> steps = Helpers::MoneySteps(10000, 250000, factor);
        ASSERT_FALSE(steps.empty());
        // Climbing at least by the steps of factor 1 bounds the ladder.
        EXPECT_LE(steps.size(), 240001u);
        for (std::size_t i = 1; i < steps.size(); ++i)
            ASSERT_LT(steps[i - 1], steps[i]);
        EXPECT_LE(steps.back(), Helpers::MoneyCeil(250000, factor));
    }
    // Both ends round up past the int32 range and are clamped to the same value, so the ladder
    // must stop after one entry.
    EXPECT_EQ(Helpers::MoneySteps(kMax32 - 100, kMax32, 1), (std::vector<int32_t>{kMax32}));
    const std::vector<int32_t> wide = Helpers::MoneySteps(kMin32, kMax32, 1);
    EXPECT_EQ(wide.front(), -kMax32);
    // At this size the step is 10,000, so the last entry lies less than one step below the
    // maximum.
    EXPECT_GT(wide.back(), kMax32 - 10000);
}

// The exact sum is clamped, not the operands: kMax64 + kMin64 gives -1, whereas clamping kMin64 to
// -kMax64 first would give 0.
TEST(HelpersMoney, SumsAndProductsSaturateAtSymmetricBounds) {
    struct Sum {
        int64_t a, b;
        int32_t intSum;
        int64_t longSum;
    };
    const Sum sums[] = {
        {5, -7, -2, -2},
        {kMax32, 1, kMax32, int64_t{kMax32} + 1},
        {-kMax32, -1, -kMax32, int64_t{kMin32}},
        {-kMax32, -100, -kMax32, -int64_t{kMax32} - 100},
        {kMax64, 1, kMax32, kMax64},
        {kMax64, kMax64, kMax32, kMax64},
        {kMin64, -1, -kMax32, -kMax64},
        {-kMax64, -1, -kMax32, -kMax64},
        {kMin64, 0, -kMax32, -kMax64},
        {kMax64, kMin64, -1, -1},
    };
    for (const Sum& c : sums) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        EXPECT_EQ(Helpers::SafeIntAddition(c.a, c.b), c.intSum);
        EXPECT_EQ(Helpers::SafeLongAddition(c.a, c.b), c.longSum);
    }

    struct Product {
        int32_t a, b, product;
    };
    // kMin32 * -1 is 2^31, one past the maximum, and is clamped. kMin32 * 1 fits an int32 but
    // still moves up to -kMax32.
    const Product products[] = {
        {-300, 7, -2100},     {kMax32, 2, kMax32},  {-65536, 65536, -kMax32},
        {kMin32, -1, kMax32}, {kMin32, 1, -kMax32}, {0, kMin32, 0},
    };
    for (const Product& c : products) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
        EXPECT_EQ(Helpers::SafeIntMultiply(c.a, c.b), c.product);
    }
}

TEST(HelpersMoney, InvertedListNegatesEveryElement) {
    const std::vector<int32_t> list{1, -2, 0, kMin32, kMax32};
    EXPECT_EQ(Helpers::InvertedIntList(list), (std::vector<int32_t>{-1, 2, 0, kMax32, -kMax32}));
    // The argument must stay unchanged, as the negated values go into a new list.
    EXPECT_EQ(list, (std::vector<int32_t>{1, -2, 0, kMin32, kMax32}));
    EXPECT_TRUE(Helpers::InvertedIntList({}).empty());
}
