/*
 * Casts each integer from 0 to 11 to StockTrend and checks that its name converts back to the same
 * value and that the up and down predicates hold on fixed ranges.
 */
#include "cards/StockTrend.h"

#include <gtest/gtest.h>

TEST(StockTrendTest, NamesRoundTripForEveryTrendAndUnknownNamesAreRejected) {
    for (int value = 0; value <= 11; ++value) {
        const auto trend = static_cast<StockTrend>(value);
        const std::string_view name = StockTrendName(trend);
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_EQ(StockTrendFromName(name), trend) << name;
    }
    EXPECT_EQ(StockTrendName(StockTrend::DownSmooth), "DownSmooth");
    // 12 lies one past the checked range, and its name is empty text rather than a failure.
    EXPECT_EQ(StockTrendName(static_cast<StockTrend>(12)), "");
    EXPECT_EQ(StockTrendFromName("upsharp"), std::nullopt);
    EXPECT_EQ(StockTrendFromName(""), std::nullopt);
}

TEST(StockTrendTest, UpKindsAreTwoToFiveAndDownKindsSixToNine) {
    for (int value = 0; value <= 11; ++value) {
        const auto trend = static_cast<StockTrend>(value);
        // 0, 1, 10 and 11 must satisfy neither predicate.
        EXPECT_EQ(IsUpTrend(trend), value >= 2 && value <= 5) << value;
        EXPECT_EQ(IsDownTrend(trend), value >= 6 && value <= 9) << value;
    }
}
