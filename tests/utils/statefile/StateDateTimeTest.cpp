/*
 * Checks that a date survives the trip through calendar fields, ticks and the packed 64-bit form,
 * and that values outside the range from year 1 to 9999 are refused.
 */
#include "utils/statefile/StateDateTime.h"

#include <gtest/gtest.h>

using Civil = StateDateTime::Civil;
using Kind = StateDateTime::Kind;

TEST(StateDateTime, CalendarDatesMapToTicksSinceTheFirstDayAndBack) {
    struct Case {
        Civil civil;
        std::int64_t ticks;
    };
    // A tick is 100 ns, so a millisecond is 10,000 ticks. The last row starts the final
    // millisecond of 9999, which leaves 9,999 ticks up to the maximum. In the third row
    // 13:45:30.250 adds 495,302,500,000 ticks to the midnight of that day.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000},
        {{2024, 2, 29, 13, 45, 30, 250}, 638'448'111'302'500'000},
        {{9999, 12, 31, 23, 59, 59, 999}, StateDateTime::kMaxTicks - 9'999},
    };
    for (const Case& test : cases) {
        std::optional<StateDateTime> date = StateDateTime::FromCivil(test.civil, Kind::Local);
        ASSERT_TRUE(date) << test.civil.year;
        EXPECT_EQ(date->ticks(), test.ticks) << test.civil.year;
        EXPECT_EQ(date->ToCivil(), test.civil) << test.civil.year;
        EXPECT_EQ(date->kind(), Kind::Local);
    }
}

TEST(StateDateTime, DatesThatDoNotExistAreRefused) {
    // Each row breaks a single field, so no refusal can be owed to another one.
    const Civil invalid[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 0, 1000},
    };
    for (const Civil& civil : invalid)
        EXPECT_FALSE(StateDateTime::FromCivil(civil, Kind::Utc))
            << civil.year << "-" << civil.month << "-" << civil.day;
}

TEST(StateDateTime, TheBinaryFormKeepsTheKindInTheTopTwoBits) {
    std::optional<StateDateTime> date = StateDateTime::FromTicks(630'822'816'000'000'000, Kind::Utc);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->ToBinary(), (std::uint64_t{1} << 62) | 630'822'816'000'000'000);
    for (Kind kind : {Kind::Unspecified, Kind::Utc, Kind::Local}) {
        // The largest tick count is below 2 to the 62nd, so even it leaves the kind bits free.
        std::optional<StateDateTime> sample = StateDateTime::FromTicks(StateDateTime::kMaxTicks, kind);
        ASSERT_TRUE(sample);
        EXPECT_EQ(StateDateTime::FromBinary(sample->ToBinary()), sample);
    }
    // Kind bits 3 name no kind, and ticks stop at the last tick of 9999.
    EXPECT_FALSE(StateDateTime::FromBinary(std::uint64_t{3} << 62));
    // This sum still fits below the kind bits, so the range check alone has to refuse it.
    EXPECT_FALSE(StateDateTime::FromBinary(StateDateTime::kMaxTicks + 1));
    EXPECT_FALSE(StateDateTime::FromTicks(-1, Kind::Utc));
}
