/*
 * Checks that a filled BalanceHistory equals the original after a round trip through state bytes,
 * and that those bytes hold the type name and a field name as plain text.
 */
#include "player/PlayerStateRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(BalanceHistoryStateTest, AHistoryComesBackFromItsStateBytesWithEveryList) {
    BalanceHistory history;
    // 2^40 needs more than 32 bits, so a money list narrowed on the way would fail the comparison.
    history.money = {0, int64_t{1} << 40};
    history.income = {1000, 2000};
    history.expense = {-300, -400};
    history.active = {5, 6};
    history.passive = {7, 8};
    history.time = {40, 0};
    history.yearsPassed = 3;
    const std::optional<std::string> bytes = StateFile::EncodeToBytes(history);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find("BalanceHistory"), std::string::npos);
    EXPECT_NE(bytes->find("yearsPassed"), std::string::npos);
    const std::optional<BalanceHistory> read = StateFile::DecodeFromBytes<BalanceHistory>(*bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, history);
}

}  // namespace
