/*
 * Runs a table of doubles through both the 32-bit and the 64-bit conversion, because one value can
 * saturate the first and still fit the second. A fraction is cut toward zero, a value beyond the
 * range becomes the nearest limit, and NaN becomes 0. A second test passes floats to the same
 * functions.
 */
#include "utils/SafeConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

struct Case {
    double value;
    int32_t toInt32;
    int64_t toInt64;
};

}  // namespace

TEST(SafeConvert, TruncatesTowardZeroAndSaturates) {
    // The rows near a limit fix where clamping starts: 2147483647.9 loses its fraction and fits,
    // 2147483648.0 is one too many for 32 bits. The last row is 2^63 - 1024, the largest double
    // below 2^63.
    const Case cases[] = {
        {kNaN, 0, 0},
        {kInf, kMax32, kMax64},
        {-kInf, kMin32, kMin64},
        {3e9, kMax32, 3000000000},
        {-3e9, kMin32, -3000000000},
        {-2.7, -2, -2},
        {2.7, 2, 2},
        {-0.5, 0, 0},
        {2147483647.9, kMax32, 2147483647},
        {2147483648.0, kMax32, 2147483648},
        {-2147483648.9, kMin32, -2147483648},
        {1e19, kMax32, kMax64},
        {-1e19, kMin32, kMin64},
        {9223372036854774784.0, kMax32, 9223372036854774784},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SafeConvert::ToInt32(c.value), c.toInt32);
        EXPECT_EQ(SafeConvert::ToInt64(c.value), c.toInt64);
    }
}

TEST(SafeConvert, TakesSinglePrecisionValuesAsTheyAre) {
    // 16,777,217 has no float form: the float nearest to it is what gets converted.
    EXPECT_EQ(SafeConvert::ToInt32(16777217.0f), 16777216);
    EXPECT_EQ(SafeConvert::ToInt32(-2.7f), -2);
    EXPECT_EQ(SafeConvert::ToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
    // 3e9 is exact as a float (5859375 * 512), so no rounding shows here.
    EXPECT_EQ(SafeConvert::ToInt64(3e9f), 3000000000);
}
