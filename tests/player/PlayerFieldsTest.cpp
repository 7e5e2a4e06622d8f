#include "player/Player.h"

#include <gtest/gtest.h>

TEST(PlayerFieldsTest, ANewPlayerHasEmptyHoldingsOfEveryCategoryAndZeroFigures) {
    const Player player;
    ASSERT_EQ(player.decks.size(), kCardCategoryCount);
    for (const CardSet& set : player.decks)
        EXPECT_TRUE(set.empty());
    EXPECT_EQ(player.money(), 0);
    EXPECT_EQ(player.cashflow(), 0);
    EXPECT_EQ(player.speed, 3.0f);
    EXPECT_EQ(player.Difficulty, GameDifficulty::Tutorial);
    EXPECT_FALSE(player.cardPerTurn.has_value());
    EXPECT_FALSE(player.WaitForEnterNames());
}
