/*
 * Checks the mood rules of Player without a scene or a game: how a loss is scaled and rounded,
 * where the mood is clamped, and what happens when it reaches zero. A human passes through two
 * marks kept in variables, one for the forgiven first fall and then one for the depression, which
 * blocks later changes. A bot stays at 1 and gets neither.
 */
#include "engine/Debug.h"
#include "player/Player.h"

#include <gtest/gtest.h>

namespace {

struct LossCase {
    int32_t moodCoeff;
    int32_t change;
    int32_t expectedMood;
};

class MoodLoss : public testing::TestWithParam<LossCase> {};

// moodChanged is set even when the mood stays put, as with a coefficient of 0. The monthly update
// skips its drift on that flag.
TEST_P(MoodLoss, IsScaledByMoodCoeffWithHalvesToEvenAndGainsAreNot) {
    const LossCase& c = GetParam();
    Player player;
    player.setMood(50);
    player.MoodCoeff = c.moodCoeff;
    player.ChangeMoodVariable(c.change);
    EXPECT_EQ(player.mood(), c.expectedMood);
    EXPECT_TRUE(player.moodChanged);
}

// The first two cases together pin the rounding: 2.5 goes down and 1.5 goes up, which neither
// plain truncation nor rounding halves up would give. The last one stops at 100 instead of 130.
INSTANTIATE_TEST_SUITE_P(Examples, MoodLoss,
                         testing::Values(LossCase{50, -5, 48},  // 2.5 rounds to 2
                                         LossCase{50, -3, 48},  // 1.5 rounds to 2
                                         LossCase{100, -7, 43}, LossCase{0, -40, 50}, LossCase{200, -10, 30},
                                         LossCase{50, 10, 60},  // gains are not scaled
                                         LossCase{100, 80, 100}));

TEST(PlayerMoodTest, AHumanIsForgivenTheFirstFallToZeroAndThenBecomesDepressed) {
    Player human;
    human.MoodCoeff = 100;
    human.setMood(5);
    human.ChangeMoodVariable(-10);
    EXPECT_EQ(human.mood(), 1);
    EXPECT_TRUE(human.variables.contains("первое mood"));

    // The capture starts after the forgiven fall, so it holds only the messages of the second fall
    // and of the two ignored changes.
    Debug::Capture log;
    human.ChangeMoodVariable(-10);
    EXPECT_EQ(human.mood(), 0);
    EXPECT_FALSE(human.variables.contains("первое mood"));
    ASSERT_TRUE(human.variables.contains("депрессия"));
    EXPECT_TRUE(log.contains("Игрок получает депрессию"));

    // Depressed: neither path changes the mood any more.
    human.ChangeMoodVariable(30);
    human.SetValueToVariableForKey(70, "mood");
    EXPECT_EQ(human.mood(), 0);
    EXPECT_EQ(log.count("У персонажа депрессия, игнорирование mood"), 2);
}

TEST(PlayerMoodTest, AComputerOpponentStaysAtOneAndNeverGetsTheMarks) {
    Player bot;
    bot.isBot = true;
    bot.MoodCoeff = 100;
    bot.setMood(5);
    for (int fall = 0; fall < 3; ++fall) {
        bot.ChangeMoodVariable(-10);
        EXPECT_EQ(bot.mood(), 1);
    }
    EXPECT_TRUE(bot.variables.empty());
}

// The gain counts from the forgiven value: 3 - 5 is held at 1, and 1 + 10 gives 11.
TEST(PlayerMoodTest, RisingAboveZeroClearsTheFirstFallMark) {
    Player human;
    human.MoodCoeff = 100;
    human.setMood(3);
    human.ChangeMoodVariable(-5);
    ASSERT_TRUE(human.variables.contains("первое mood"));
    human.ChangeMoodVariable(10);
    EXPECT_EQ(human.mood(), 11);
    EXPECT_FALSE(human.variables.contains("первое mood"));
}

// The setter applies the range alone. It goes straight to 0, without the stop at 1 that a loss
// through ChangeMoodVariable makes.
TEST(PlayerMoodTest, TheSetterClampsToZeroAndOneHundred) {
    Player player;
    player.setMood(120);
    EXPECT_EQ(player.mood(), 100);
    player.setMood(-3);
    EXPECT_EQ(player.mood(), 0);
}

}  // namespace
