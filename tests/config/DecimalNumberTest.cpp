/*
 * Checks the decimal arithmetic for amounts times a multiplier. FromInteger and FromFloat make the
 * factors, and Scaled(n) gives their product times 10 to the n as an int64, with halves rounded
 * away from zero.
 */
#include "config/DecimalNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A result too large for int64 stops at the limit instead of wrapping, in both directions. The
// largest int64 times 0.1 ends in 580.7 and so is rounded to 581.
TEST(DecimalNumber, MultipliesAmountsByTheMultiplierExactly) {
    const struct {
        int64_t amount;
        float multiplier;
        int decimals;
        int64_t expected;
    } cases[] = {
        {45, 0.7f, 0, 32},  // 31.5 rounds away from zero; in floats it would be 31.499998
        {-45, 0.7f, 0, -32},
        {44, 0.7f, 0, 31},  // 30.8
        {1000000, 0.1f, 0, 100000},
        {12345678, 1.0f, 0, 12345678},   // eight digits keep their last one
        {987654321, 0.1f, 0, 98765432},  // 98765432.1
        {987654325, 0.1f, 0, 98765433},  // 98765432.5
        {15, 0.1f, 1, 15},               // 1.5 with one decimal
        {1234, 0.3f, 2, 37020},          // 370.20
        {7, 10.0f, 0, 70},
        {0, 0.1f, 2, 0},
        {std::numeric_limits<int64_t>::max(), 10.0f, 0, std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<int64_t>::min(), 10.0f, 0, std::numeric_limits<int64_t>::min()},
        {std::numeric_limits<int64_t>::max(), 0.1f, 0, 922337203685477581},
    };
    for (const auto& c : cases) {
        const DecimalNumber product = DecimalNumber::FromInteger(c.amount) * DecimalNumber::FromFloat(c.multiplier);
        EXPECT_EQ(product.Scaled(c.decimals), c.expected) << c.amount << " x " << c.multiplier << " to " << c.decimals;
    }
}

// 0.15f counts as 0.15, so one decimal makes it 1.5, rounded to 2. A value as small as 1e-30
// becomes 0, and the largest float stops at the int64 limit.
TEST(DecimalNumber, TakesFloatsAtTheirShortestDecimalForm) {
    const struct {
        float value;
        int decimals;
        int64_t expected;
    } cases[] = {{0.7f, 1, 7},
                 {0.15f, 1, 2},
                 {-0.15f, 1, -2},
                 {2.5f, 0, 3},
                 {-2.5f, 0, -3},
                 {1e-30f, 2, 0},
                 {3.4028235e38f, 0, std::numeric_limits<int64_t>::max()},
                 {123456.7f, 1, 1234567}};
    for (const auto& c : cases)
        EXPECT_EQ(DecimalNumber::FromFloat(c.value).Scaled(c.decimals), c.expected) << c.value;
}

}  // namespace
