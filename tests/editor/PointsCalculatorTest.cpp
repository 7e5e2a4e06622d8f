/*
 * Checks the arithmetic behind the editor's budget: points for cash, age and difficulty, the list
 * of cash amounts on offer, and the turning of signs in loaded rules. Most cases share the small
 * set from Rules(), whose two cash bands and two age bands keep the sums easy to follow by hand. A
 * calculator needs LoadData before it is asked for anything that depends on the rules.
 */
#include "editor/EditorCashList.h"
#include "editor/PointsCalculator.h"

#include <gtest/gtest.h>

namespace {

// Bands as held after normalising: a step costs its band's points.
CharacterEditorSettings Rules() {
    CharacterEditorSettings rules;
    // A band is its minimum, maximum, step and points per step: 10 at a time for 1 point up to
    // 100, then 50 at a time for 2 points up to 500.
    rules.cashSettings = {{0, 100, 10, 1}, {100, 500, 50, 2}};
    rules.ageIntervals = {{18, 30, 1}, {30, 45, 2}};
    rules.difficulty_Easy = -100;
    rules.difficulty_Medium = -70;
    rules.difficulty_High = -40;
    rules.difficulty_Special = 7;
    rules.difficulty_HardCore = 3;
    // The values above already have their final signs, so the flag marks them as done.
    rules.signsNormalised = true;
    return rules;
}

struct CashCase {
    int64_t cash;
    int32_t points;
};

class CashWalkTest : public testing::TestWithParam<CashCase> {};

TEST_P(CashWalkTest, EveryFullStepPaidFromZeroCountsItsBand) {
    // Kept as a named local declared before the calculator, which is given its address.
    const CharacterEditorSettings rules = Rules();
    PointsCalculator calculator;
    calculator.LoadData(&rules);
    EXPECT_EQ(calculator.CalculateCashPoints(GetParam().cash), GetParam().points) << GetParam().cash;
}

// Unfinished steps cost nothing: 149 is ten steps of the first band, 10 points, and 150 adds one
// step of the second, 12. At 500 the sum is 10 + 8 * 2 = 26, and more cash adds nothing.
INSTANTIATE_TEST_SUITE_P(Bands, CashWalkTest,
                         testing::Values(CashCase{-5, 0}, CashCase{0, 0}, CashCase{9, 0}, CashCase{10, 1},
                                         CashCase{99, 9}, CashCase{100, 10}, CashCase{149, 10}, CashCase{150, 12},
                                         CashCase{500, 26}, CashCase{100000, 26}));

struct StepCase {
    int64_t money;
    int32_t step;
};

class CashStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(CashStepTest, TheFirstBandHoldingTheMoneyGivesItsStepAndOthersTheLastBands) {
    EXPECT_EQ(Rules().GetCashStep(GetParam().money), GetParam().step) << GetParam().money;
}

// A band's maximum is outside it, so 100 takes the second band's step. Amounts in no band, such as
// -1 or 500, fall back to the last band's 50.
INSTANTIATE_TEST_SUITE_P(Edges, CashStepTest,
                         testing::Values(StepCase{-1, 50}, StepCase{0, 10}, StepCase{99, 10}, StepCase{100, 50},
                                         StepCase{499, 50}, StepCase{500, 50}, StepCase{9999, 50}));

TEST(EditorCashListTest, BandsOfTenAndFiftyGiveEighteenEntriesFromZeroTo450) {
    const std::vector<int64_t> values = EditorCashList::Build(Rules());
    // The first band gives ten entries, 0 to 90, and the second gives eight, 100 to 450. Its
    // maximum of 500 is left out.
    ASSERT_EQ(values.size(), 18u);
    EXPECT_EQ(values[9], 90);
    EXPECT_EQ(values[10], 100);
    EXPECT_EQ(values[11], 150);
    EXPECT_EQ(values.back(), 450);
}

struct NearestCase {
    int64_t money;
    int64_t entry;
};

class NearestCashTest : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestCashTest, TheNearestEntryIsChosenAndAHalfwayTieTakesTheLarger) {
    const std::vector<int64_t> values = EditorCashList::Build(Rules());
    EXPECT_EQ(values[EditorCashList::NearestIndex(values, GetParam().money)], GetParam().entry) << GetParam().money;
}

// 5 lies midway between 0 and 10 and goes up to 10, as 125 goes to 150, while 124 goes down to
// 100. Amounts beyond either end take the end entry.
INSTANTIATE_TEST_SUITE_P(Money, NearestCashTest,
                         testing::Values(NearestCase{-40, 0}, NearestCase{4, 0}, NearestCase{5, 10},
                                         NearestCase{125, 150}, NearestCase{124, 100}, NearestCase{333, 350},
                                         NearestCase{10000, 450}));

TEST(EditorCashListTest, AStepOfZeroGivesNoListInsteadOfNeverEnding) {
    CharacterEditorSettings rules = Rules();
    // Adding a step of zero would never reach the band's maximum, so one such band empties the
    // whole list, the good first band included.
    rules.cashSettings[1].step = 0;
    EXPECT_TRUE(EditorCashList::Build(rules).empty());
}

TEST(PointsCalculatorTest, OldAndNewPairsRefundTheOldAndChargeTheNew) {
    const CharacterEditorSettings rules = Rules();
    PointsCalculator calculator;
    calculator.LoadData(&rules);
    calculator.SetUsedPoints(100);
    // The first argument is the old cost and the second the new: 100 + 5 - 0 = 105. The result is
    // kept, so the next call starts from 105 and a cost of -10 raises it to 115.
    EXPECT_EQ(calculator.CalculatePoints(5, 0), 105);
    EXPECT_EQ(calculator.CalculatePoints(0, -10), 115);
    EXPECT_EQ(calculator.CalculatePoints(0, 0), 115);
    // Hours go the other way round from points: the old value is taken off and the new one added,
    // so 0 - 0 + (-20) = -20, and undoing it returns to 0.
    EXPECT_EQ(calculator.CalculateTime(0, -20), -20);
    EXPECT_EQ(calculator.CalculateTime(-20, 0), 0);
}

TEST(PointsCalculatorTest, BudgetsByDifficultyAndTutorialGivesNone) {
    const CharacterEditorSettings rules = Rules();
    PointsCalculator calculator;
    calculator.LoadData(&rules);
    // Index 0 is the tutorial, and an index past the last difficulty, like 9 below, also gives 0.
    EXPECT_EQ(calculator.GetDifficultyPoints(0), 0);
    EXPECT_EQ(calculator.GetDifficultyPoints(1), -100);
    EXPECT_EQ(calculator.GetDifficultyPoints(3), -40);
    EXPECT_EQ(calculator.GetDifficultyPoints(4), 7);
    EXPECT_EQ(calculator.GetDifficultyPoints(5), 3);
    EXPECT_EQ(calculator.GetDifficultyPoints(9), 0);
}

TEST(PointsCalculatorTest, AnAgeAtABandsMaxCountsAsAnyOlderAgeForThatBand) {
    const CharacterEditorSettings rules = Rules();
    PointsCalculator calculator;
    calculator.LoadData(&rules);
    EXPECT_EQ(calculator.GetAgeIntervalPoints(-1), 0);
    EXPECT_EQ(calculator.GetAgeIntervalPoints(18), 0);
    EXPECT_EQ(calculator.GetAgeIntervalPoints(25), 7);
    // Each year into a band costs its points: 30 - 18 = 12 years at 1. Age 31 adds one year at 2
    // for 14, and 45 adds fifteen for 12 + 30 = 42, where the sum stops growing.
    EXPECT_EQ(calculator.GetAgeIntervalPoints(30), 12);
    EXPECT_EQ(calculator.GetAgeIntervalPoints(31), 14);
    EXPECT_EQ(calculator.GetAgeIntervalPoints(45), 42);
    EXPECT_EQ(calculator.GetAgeIntervalPoints(60), 42);
}

TEST(CharacterEditorSettingsTest, NormalisingTurnsTheGainedSignsOnceAndLeavesSpecialHardCoreAndHours) {
    CharacterEditorSettings rules;
    rules.familyPoints = -5;
    rules.childrenTwoPoints = 4;
    rules.childrenTwoTime = -20;
    rules.difficulty_Easy = 100;
    rules.difficulty_Special = 7;
    rules.cashSettings = {{0, 100, 10, -1}};
    rules.ageIntervals = {{18, 30, -2}};
    rules.NormaliseSigns();
    // Turning the signs twice would bring the old ones back, so the second call must change
    // nothing.
    rules.NormaliseSigns();
    EXPECT_EQ(rules.familyPoints, 5);
    EXPECT_EQ(rules.childrenTwoPoints, -4);
    EXPECT_EQ(rules.childrenTwoTime, -20);
    EXPECT_EQ(rules.difficulty_Easy, -100);
    EXPECT_EQ(rules.difficulty_Special, 7);
    EXPECT_EQ(rules.cashSettings[0].points, 1);
    EXPECT_EQ(rules.ageIntervals[0].points, 2);
}

}  // namespace
