/*
 * Checks a Player built on its own, with no scene or character setup, so the values come from
 * construction alone.
 */
#include "player/Player.h"

#include "player/TokenAnimation.h"

#include <gtest/gtest.h>

TEST(PlayerFieldsTest, ANewPlayerHasEmptyHoldingsOfEveryCategoryAndZeroFigures) {
    Player player;
    // Holdings are indexed by category, so an empty set must exist for each.
    ASSERT_EQ(player.decks.size(), kCardCategoryCount);
    for (const CardSet& set : player.decks)
        EXPECT_TRUE(set.empty());
    EXPECT_EQ(player.money(), 0);
    EXPECT_EQ(player.cashflow(), 0);
    // Its token glides at 3 board units a second at most.
    EXPECT_EQ(TokenAnimation(player).speed, 3.0f);
    EXPECT_EQ(player.Difficulty, GameDifficulty::Tutorial);
    EXPECT_FALSE(player.cardPerTurn.has_value());
    EXPECT_FALSE(player.WaitForEnterNames());
}
