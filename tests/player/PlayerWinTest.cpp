/*
 * Checks when a player wins, and the sums and texts about money, work and elapsed time. Most tests
 * hand cards to the fixture's player with Give and set the balance fields directly, then read the
 * derived figure. The winning rule runs as a table of cases; the other tests use the fixture as it
 * is.
 */
#include "PlayerFixture.h"
#include "config/Localization.h"

#include <ostream>

namespace {

struct WinCase {
    const char* what;
    bool ownsDream;
    int64_t cash;
    int32_t deposits;
    int32_t time;
    int32_t income;
    int32_t expense;
    int32_t active;
    bool isWinner;
    // GoogleTest finds this by argument-dependent lookup and names a failing case by its text
    // instead of dumping its bytes.
    friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.what; }
};

// PlayerFixture is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlayerWins : public PlayerFixture, public testing::WithParamInterface<WinCase> {};

TEST_P(PlayerWins, WithTheDreamEnoughMoneyTimeAndCashflowOrByMoneyAlone) {
    const WinCase& c = GetParam();
    // Having a dream set is not owning it: the case without the dream card has this set too and
    // must not win.
    player->dream = MakeCard(CardCategory::Dream, "яхта");
    if (c.ownsDream)
        Give(CardCategory::Dream, "яхта");
    if (c.deposits != 0)
        Give(CardCategory::Deposit, "вклад#12345678", 0, 0, -c.deposits);
    player->MoneyOpValue(c.cash);
    player->time = c.time;
    player->income = c.income;
    player->expense = c.expense;
    player->active = c.active;
    EXPECT_EQ(player->isWinner(), c.isWinner);
}

// The first case holds 3000000 + 2000000 = 5000000 with deposits, 200 of time, and a cash flow of
// 20000 above expenses of 10000. In the second, 30000 - 15000 only equals the expenses, so it
// fails. By money alone, 6000000 + 4000000 in assets wins, but the same sum in deposits does not.
INSTANTIATE_TEST_SUITE_P(
    Examples, PlayerWins,
    testing::Values(WinCase{"all four hold", true, 3000000, 2000000, 200, 30000, -10000, 0, true},
                    WinCase{"cash flow equal to the expenses", true, 3000000, 2000000, 200, 30000, -15000, 0, false},
                    WinCase{"no dream card", false, 5000000, 0, 200, 30000, -10000, 0, false},
                    WinCase{"too little free time", true, 5000000, 0, 199, 30000, -10000, 0, false},
                    WinCase{"deposits missing", true, 4999999, 0, 200, 30000, -10000, 0, false},
                    WinCase{"money and assets", false, 6000000, 0, 0, 0, 0, 4000000, true},
                    WinCase{"deposits are no assets", false, 6000000, 4000000, 0, 0, 0, 0, false}));

// Three deposits of 2000000000 make 6000000000, beyond a 32-bit integer, so the sum must be
// widened before adding.
TEST_F(PlayerFixture, AllMoneyCountsDepositsInSixtyFourBits) {
    for (int i = 0; i < 3; ++i)
        Give(CardCategory::Deposit, "вклад", 0, 0, -2000000000);
    player->MoneyOpValue(7);
    EXPECT_EQ(player->allMoney(), 6000000007);
}

TEST_F(PlayerFixture, HourPriceAndSalaryIgnoreCardsThatDoNotBothEarnAndUseTime) {
    EXPECT_EQ(player->hourPrice(), 0);
    Give(CardCategory::Habit, "спорт", 0, -20);
    Give(CardCategory::BusinessSmall, "ларёк", 500, 0);
    player->income = 60000;
    // No card so far both earns and uses time, so there are no hours to divide the income of 60000
    // by, and the price is 0.
    EXPECT_EQ(player->hourPrice(), 0);
    Give(CardCategory::Work, "работа", 2000000000, -160);
    Give(CardCategory::Work, "вторая", 2000000000, -40);
    // The player's income is divided by the hours of both jobs, 60000 / (160 + 40) = 300; the
    // cards' own earnings matter only for the salary, where 4000000000 is held at the 32-bit
    // maximum.
    EXPECT_EQ(player->hourPrice(), 300);
    EXPECT_EQ(player->salary(), 2147483647);
}

TEST_F(PlayerFixture, ElapsedTimeNamesYearsAndTheMonthCellsEnteredThisYear) {
    const std::string nbsp = "\u00A0";
    const std::string months = Localization::units::month();
    // The player walks from its start cell; the board opens a month every 8 cells.
    const auto walked = [this](int32_t start, int32_t cells) {
        player->setCellsPassed(cells);
        player->cellIndex = (start + cells) % 96;
        return player->yearsPassedToString();
    };
    EXPECT_EQ(walked(0, 0), "0" + nbsp + months);
    EXPECT_EQ(walked(0, 96), "1" + nbsp + Localization::units::yearForValue(1));
    EXPECT_EQ(walked(0, 96 * 2 + 8 * 3 + 5),
              "2" + nbsp + Localization::units::yearForValue(2) + nbsp + "3" + nbsp + months);
    // From a start between month cells, the first month cell is a month, though fewer than 8
    // cells were walked; and the year's months are the month cells since its lap began.
    EXPECT_EQ(walked(5, 2), "0" + nbsp + months);
    EXPECT_EQ(walked(5, 3), "1" + nbsp + months);
    // The second lap began at cell 93, and three more steps enter 94, 95 and 0. Cell 0 is a month
    // cell, so one month is added to the year.
    EXPECT_EQ(walked(93, 96 + 3), "1" + nbsp + Localization::units::yearForValue(1) + nbsp + "1" + nbsp + months);
}

}  // namespace
