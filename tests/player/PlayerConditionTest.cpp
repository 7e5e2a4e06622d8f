/*
 * Pins how a player's condition strings evaluate, by setting up holdings, cash, variables and a
 * board position and then asking ConditionStringToBool. Most rules sit in one table, where each
 * text is evaluated twice on the same state, once as a need and once as a shield. The separate
 * tests cover what one fixed state cannot show: month boundaries, computed player figures,
 * depression and malformed card terms.
 */
#include "PlayerFixture.h"
#include "engine/Debug.h"

#include <ostream>

namespace {

struct ConditionCase {
    const char* text;
    bool asNeed;
    bool asShield;
    // GoogleTest finds this through argument-dependent lookup, so a failing case shows its
    // condition text instead of raw bytes.
    friend void PrintTo(const ConditionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

// Flag a is held, b only in its in-process form; cash 150, variable x absent and y = 5; an owned
// card k counts 13 months; the own variable v has been held 4 months; the token is on cell 3
// (January).
class PlayerConditions : public PlayerFixture, public testing::WithParamInterface<ConditionCase> {
protected:
    // The base call has to come first, because it creates the player that the rest fills in.
    void SetUp() override {
        PlayerFixture::SetUp();
        player->giveCache = {"a", "!b"};
        player->MoneyOpValue(150);
        player->variables["y"] = 5;
        player->OwnVarsTimes["v"] = 4;
        const auto k = Give(CardCategory::Family, "k");
        k->hasOwnCard = true;
        k->ownCardInMonths = 13;
        player->cellIndex = 3;
    }
};

// The flag decides whether something still in process counts. With b in process, "a,b" fails as a
// need but holds as a shield.
TEST_P(PlayerConditions, EvaluateNeedsWithReadinessAndShieldsWithout) {
    const ConditionCase& c = GetParam();
    EXPECT_EQ(player->ConditionStringToBool(c.text, true), c.asNeed) << "as a need";
    EXPECT_EQ(player->ConditionStringToBool(c.text, false), c.asShield) << "as a shield";
}

// A comma means and, a slash means or, and brackets group. In the last row c is not held and cell
// 3 is not in March, but 13 > 1 holds, so the group and the whole text are true. An absent
// variable reads as 0, while a field of a card that is not owned is false even against 0; owntime
// of an unknown name still compares as 0.
INSTANTIATE_TEST_SUITE_P(
    Examples, PlayerConditions,
    testing::Values(ConditionCase{"a,b", false, true}, ConditionCase{"a/b", true, true},
                    ConditionCase{"b", false, true}, ConditionCase{"!b", true, true}, ConditionCase{"c", false, false},
                    ConditionCase{"money>100", true, true}, ConditionCase{"money>=100", true, true},
                    ConditionCase{"money<200,money>149", true, true}, ConditionCase{"x=0", true, true},
                    ConditionCase{"x>0", false, false}, ConditionCase{"y=5", true, true},
                    ConditionCase{"Y=5", true, true},
                    // a lower-cased card condition reads a variable, not the hour price
                    ConditionCase{"hourprice>100", false, false}, ConditionCase{"k.owntime>12", true, true},
                    ConditionCase{"k.owntime=13", true, true}, ConditionCase{"k.foo=0", true, true},
                    ConditionCase{"(k.owntime>3)", true, true}, ConditionCase{"z.foo=0", false, false},
                    ConditionCase{"v.owntime=4", true, true}, ConditionCase{"z.owntime=0", true, true},
                    ConditionCase{"январь", true, true}, ConditionCase{"март", false, false},
                    ConditionCase{"депрессия", false, false}, ConditionCase{"a,(c/март/k.owntime>1)", true, true}));

TEST_F(PlayerFixture, MoneyAtOrBelowZeroFailsAGreaterThanWrittenAsGreaterOrEqual) {
    // Cash is 0 here and 1 in the second check, so the result flips between those two values.
    EXPECT_FALSE(player->ConditionStringToBool("money>=100", true));
    player->MoneyOpValue(1);
    EXPECT_TRUE(player->ConditionStringToBool("money>=100", true));
}

TEST_F(PlayerFixture, MonthNamesHoldOnTheirEightCellsOnlyAndCellsPastTheYearHaveNone) {
    // With eight cells a month, March is the third block: 2 x 8 = 16 up to 23. The loop runs past
    // cell 95 to cover positions beyond the year.
    for (int32_t cell = 0; cell < 110; ++cell) {
        player->cellIndex = cell;
        EXPECT_EQ(player->ConditionStringToBool("март", true), cell >= 16 && cell <= 23) << cell;
        EXPECT_FALSE(player->ConditionStringToBool("декабрь", true) && cell >= 96) << cell;
    }
    // Integer division would turn -1 / 8 into 0, the index of January, so a negative cell needs
    // its own check.
    player->cellIndex = -1;
    EXPECT_FALSE(player->ConditionStringToBool("январь", true));
    // Past the months the name is a flag like any other.
    player->cellIndex = 100;
    player->giveCache = {"декабрь"};
    EXPECT_TRUE(player->ConditionStringToBool("декабрь", true));
}

TEST_F(PlayerFixture, AchievementConditionsAsWrittenReachThePlayerValues) {
    Give(CardCategory::Work, "job", 60000, -160);
    player->income = 60000;
    player->Age = 33;
    player->setMood(40);
    Give(CardCategory::Habit, "joy")->bonusMood = 5;
    // The hour price is income over the job's hours: 60000 / 160 = 375. The next line brackets it
    // from both sides.
    EXPECT_EQ(player->hourPrice(), 375);
    EXPECT_TRUE(player->ConditionStringToBool("hourPrice>374,hourPrice<376", true));
    // Mood includes the habit's bonus: 40 + 5 = 45.
    EXPECT_TRUE(player->ConditionStringToBool("age=33,mood=45,income>59999,cashflow=60000", true));
    EXPECT_TRUE(player->ConditionStringToBool("cell=0,year=0,success=0,basemood=0,moodcoeff=0,time=0,expense=0", true));
}

TEST_F(PlayerFixture, ADepressedPlayerHoldsTheDepressionTermThroughItsVariable) {
    // The value is 0 on purpose: the variable's presence makes the term true, not its amount.
    player->variables["депрессия"] = 0;
    EXPECT_TRUE(player->ConditionStringToBool("депрессия", true));
}

TEST_F(PlayerFixture, ACardValueTermWithoutComparisonIsFalseAndLogged) {
    Give(CardCategory::Family, "k")->hasOwnCard = true;
    // The capture has to exist before the evaluation, or the error would not be recorded.
    Debug::Capture log;
    EXPECT_FALSE(player->ConditionStringToBool("k.owntime", true));
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "Не найден знак сравнения у карты: k в условии owntime"));
    EXPECT_FALSE(player->ConditionStringToBool("k.", true));
}

}  // namespace
