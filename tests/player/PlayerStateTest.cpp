/*
 * Checks the figures a player derives from its own fields, the design settings and the board.
 * Tests that need particular thresholds or age bands replace the shared settings through
 * ScopedValue, whose destructor puts them back when the test body ends. The first groups use a
 * bare Player on the stack. The last group builds a game and a token in the scene, because laps,
 * years and turn order depend on the game's cells and player list.
 */
#include "ScopedValue.h"
#include "config/SettingsManager.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

namespace {

struct SuccessCase {
    int32_t cashflow;
    int64_t money;
    int32_t expected;
};

class PlayerSuccess : public testing::TestWithParam<SuccessCase> {};

// Cash flow 6000 passes both 1000 and 5000, giving level 2, and money of 20000000 adds nothing to
// it. With cash flow 0, money of 2000000 passes only the first money threshold, giving 1.
TEST_P(PlayerSuccess, CountsCashflowThresholdsThenMoneyThresholdsAboveThatLevel) {
    ScopedValue cashflows(SettingsManager::successCashflow, {1000, 5000});
    ScopedValue moneys(SettingsManager::successMoney, {1000000, 10000000});
    const SuccessCase& c = GetParam();
    Player player;
    player.income = c.cashflow;
    player.MoneyOpValue(c.money);
    EXPECT_EQ(player.success(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, PlayerSuccess,
                         testing::Values(SuccessCase{6000, 2000000, 2}, SuccessCase{6000, 20000000, 2},
                                         SuccessCase{0, 2000000, 1}, SuccessCase{0, 20000000, 2},
                                         SuccessCase{1000, 20000000, 2}, SuccessCase{999, 999999, 0}));

struct AgeFineCase {
    int32_t age;
    int32_t fine;
    int32_t interval;
};

class PlayerAgeFine : public testing::TestWithParam<AgeFineCase> {};

// Age 45 has left the first band, 10 years * 2 = 20, and is 5 years into the second, 5 * 3 = 15,
// so the fine is 35. A band holds its start but not its end: at 40 the index is already 1 while
// the fine is still 20.
TEST_P(PlayerAgeFine, CountsPassedBandsTenYearsAndTheCurrentBandByYear) {
    ScopedValue bands(SettingsManager::AgeIntervals, {AgeInterval(30, 40, 2), AgeInterval(40, 50, 3)});
    const AgeFineCase& c = GetParam();
    Player player;
    player.AgeInterval = 7;
    player.Age = c.age;
    player.CalculateAgeFine();
    EXPECT_EQ(player.AgePassiveFine, c.fine);
    EXPECT_EQ(player.AgeInterval, c.interval);
}

// 7 is the value before: it stays when no band holds the age.
INSTANTIATE_TEST_SUITE_P(Examples, PlayerAgeFine,
                         testing::Values(AgeFineCase{45, 35, 1}, AgeFineCase{40, 20, 1}, AgeFineCase{35, 10, 0},
                                         AgeFineCase{29, 0, 7}, AgeFineCase{55, 50, 7}));

TEST(PlayerStateTest, AnEmptyAgeBandListGivesNoFine) {
    ScopedValue bands(SettingsManager::AgeIntervals, {});
    Player player;
    player.Age = 45;
    player.CalculateAgeFine();
    EXPECT_EQ(player.AgePassiveFine, 0);
}

// Assets of 4000000 and cash of 5999999 make 9999999, one short of the winning sum; the second
// operation adds 1 to the cash and reaches it.
TEST(PlayerStateTest, WinningByMoneyCountsAssetsAndFailingByAgeStartsAtRetirement) {
    Player player;
    player.active = 4000000;
    player.MoneyOpValue(5999999);
    EXPECT_FALSE(player.isWinnerMoney());
    player.MoneyOpValue(1);
    EXPECT_TRUE(player.isWinnerMoney());
    player.Age = 59;
    EXPECT_FALSE(player.FailByAge());
    player.Age = 60;
    EXPECT_TRUE(player.FailByAge());
}

}  // namespace

namespace {

TEST(PlayerStateTest, CashSaturatesInsteadOfWrapping) {
    Player player;
    player.MoneyOpValue(INT64_MAX);
    player.MoneyOpValue(1000);
    EXPECT_EQ(player.money(), INT64_MAX);
    // Saturated cash with assets on top still wins by money.
    player.active = 1000;
    EXPECT_TRUE(player.isWinnerMoney());
    // INT64_MAX + INT64_MIN is -1, so only the second call goes past the lower limit; wrapped, it
    // would come out as a huge positive sum.
    player.MoneyOpValue(INT64_MIN);
    player.MoneyOpValue(INT64_MIN);
    EXPECT_LT(player.money(), 0);
    EXPECT_TRUE(player.isBankrupt());
}

}  // namespace

namespace {

class PlayerOnBoardTest : public testing::Test {
protected:
    void SetUp() override {
        game = Scene::current().createObject("Game")->addComponent<GameManager>();
        game->boardCells.resize(96);
        player = Scene::current().createObject("Token")->addComponent<Player>();
    }
    GameManager* game = nullptr;
    Player* player = nullptr;
};

// Only an exact multiple of 96, zero included, clears the flag: going from 95 to 97 leaves it set.
// The flag is raised again on each pass so that an earlier reset can't hide a missing one.
TEST_F(PlayerOnBoardTest, EveryCompletedLapStartsANewDreamYear) {
    for (int32_t cells : {0, 96, 192, 95, 97}) {
        player->dreamPassedInThisYear = true;
        player->setCellsPassed(cells);
        EXPECT_EQ(player->dreamPassedInThisYear, cells % 96 != 0) << cells;
        EXPECT_EQ(player->cellsPassed(), cells);
    }
}

TEST_F(PlayerOnBoardTest, YearsAreWholeLapsAndTheFirstPlayerIsTheFirstInTurnOrder) {
    player->setCellsPassed(191);
    EXPECT_EQ(player->yearsPassed(), 1);
    player->setCellsPassed(192);
    EXPECT_EQ(player->yearsPassed(), 2);
    Player* other = Scene::current().createObject("Token 2")->addComponent<Player>();
    game->players = {other, player};
    EXPECT_TRUE(other->isFirst());
    EXPECT_FALSE(player->isFirst());
    // 192 / 11 would be 17; the expected 0 shows that the year count is not a plain division for a
    // board of this size.
    game->boardCells.resize(11);
    EXPECT_EQ(player->yearsPassed(), 0);
}

TEST_F(PlayerOnBoardTest, ASnapshotRecordsNegativeTimeAsZeroAndCashAsItIsInSinglePrecision) {
    player->MoneyOpValue(-500);
    player->time = -20;
    player->income = 1000;
    player->expense = -300;
    player->setCellsPassed(100);
    player->MakeSnapForHistory();
    // Cash becomes -500 + 500 + 16777217. Single precision holds 24 significant bits, so the
    // record rounds this to 16777216.
    player->MoneyOpValue(500 + (1 << 24) + 1);
    player->time = 45;
    player->MakeSnapForHistory();
    const BalanceHistory& history = player->history;
    EXPECT_EQ(history.money, (std::vector<int64_t>{-500, 1 << 24}));
    EXPECT_EQ(history.time, (std::vector<int32_t>{0, 45}));
    EXPECT_EQ(history.income, (std::vector<int32_t>{1000, 1000}));
    EXPECT_EQ(history.expense, (std::vector<int32_t>{-300, -300}));
    EXPECT_EQ(history.active.size(), 2u);
    EXPECT_EQ(history.passive.size(), 2u);
    EXPECT_EQ(history.yearsPassed, 1);
    EXPECT_EQ(history.DeepCopy(), history);
}

}  // namespace
