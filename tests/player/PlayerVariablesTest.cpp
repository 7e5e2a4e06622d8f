/*
 * Checks a player's custom variables, which live in two maps: one for values and one for the times
 * of own variables. Names are matched without regard to case, and the mood names are routed to
 * fields of the player instead of the map. Debug::Capture collects the log so that the tests can
 * also check the messages written on each change.
 */
#include "engine/Debug.h"
#include "player/Player.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerVariablesTest, AddedValuesAreClampedAndZeroRemovesTheVariable) {
    Player player;
    player.AddValueToVariableForKey(150, "X");
    // The fallback -1 lies outside the clamped range, so a missing entry can't pass for a stored
    // value.
    EXPECT_EQ(player.variables.find("x") ? *player.variables.find("x") : -1, 100);
    EXPECT_EQ(player.VariableValueForKey("X"), 100);
    player.AddValueToVariableForKey(-100, "x");
    EXPECT_FALSE(player.variables.contains("x"));
    EXPECT_EQ(player.VariableValueForKey("x"), 0);
}

// Zero is tested on the value as given, before clamping: -5 is stored as an entry holding 0, while
// a given 0 erases the entry.
TEST(PlayerVariablesTest, SetValuesAreClampedButOnlyZeroRemoves) {
    Player player;
    player.SetValueToVariableForKey(-5, "y");
    ASSERT_TRUE(player.variables.contains("y"));
    EXPECT_EQ(*player.variables.find("y"), 0);
    player.SetValueToVariableForKey(0, "y");
    EXPECT_FALSE(player.variables.contains("y"));
}

TEST(PlayerVariablesTest, TheMoodNamesActOnTheMoodFields) {
    Player player;
    player.title = "Анна";
    Debug::Capture log;
    player.SetValueToVariableForKey(80, "MoodCoeff");
    EXPECT_EQ(player.MoodCoeff, 80);
    EXPECT_TRUE(log.contains("Зазадим значение moodCoeff у игрока Анна. moodCoeff= 80"));
    player.AddValueToVariableForKey(-100, "MoodCoeff");
    EXPECT_EQ(player.MoodCoeff, 0);
    // The message shows the raw sum, 80 - 100 = -20; the field itself is clamped to 0.
    EXPECT_TRUE(log.contains("Меняем moodCoeff у игрока Анна moodCoeff= 80+-100=-20"));
    player.SetValueToVariableForKey(-4, "basemood");
    EXPECT_EQ(player.BaseMood, 0);
    player.AddValueToVariableForKey(30, "BaseMood");
    EXPECT_EQ(player.BaseMood, 30);
    player.SetValueToVariableForKey(70, "Mood");
    EXPECT_EQ(player.mood(), 70);
    EXPECT_TRUE(player.variables.empty());
}

// An assignment adds to what is there, so a=5 turns 2 into 7. A word without an equals sign is
// skipped.
TEST(PlayerVariablesTest, GiveAssignmentsAddTheirValuesAndFlagsAreIgnored) {
    Player player;
    player.variables["a"] = 2;
    player.ReadCustomVariables("a=5, b, c=x");
    EXPECT_EQ(player.VariableValueForKey("a"), 7);
    EXPECT_FALSE(player.variables.contains("b"));
    // c gets 0 added: an absent variable stays absent
    EXPECT_FALSE(player.variables.contains("c"));
}

// Spaces around the name and the number are ignored. A name without a value gives nullopt, which a
// caller can tell from an assigned 0.
TEST(PlayerVariablesTest, CardVarsValueIsTheFirstAssignmentToExactlyThatName) {
    EXPECT_EQ(Player::GetCardVarsValue("mood=5,x, mood=7", "mood"), 5);
    EXPECT_EQ(Player::GetCardVarsValue(" mood = -3 ", "mood"), -3);
    EXPECT_EQ(Player::GetCardVarsValue("mood", "mood"), std::nullopt);
    EXPECT_EQ(Player::GetCardVarsValue("moody=1", "mood"), std::nullopt);
}

// Each name is removed from one map at most: a is in both, so its value goes and its time of 12
// stays. Removing b falls through to the times, and c, found in neither, is ignored.
TEST(PlayerVariablesTest, RemoveVarsTakesVariablesFirstAndOwnVariableCountsOtherwise) {
    Player player;
    player.variables["a"] = 1;
    player.OwnVarsTimes["a"] = 12;
    player.OwnVarsTimes["b"] = 3;
    Debug::Capture log;
    player.RemoveVars("a,b,c");
    EXPECT_TRUE(player.variables.empty());
    EXPECT_TRUE(player.OwnVarsTimes.contains("a"));
    EXPECT_FALSE(player.OwnVarsTimes.contains("b"));
    EXPECT_TRUE(log.contains("Удаление из vars a"));
    EXPECT_TRUE(log.contains("Удаление из OwnVarsTimes b"));
}

}  // namespace
