/*
 * Checks the plain card records without building a scene or a player: how category texts convert,
 * which values default-constructed cards, events and upgrades start with, and how a card set tells
 * its members apart. The tests share no state, so they can run in any order.
 */
#include "cards/BasketCard.h"
#include "cards/CardCategory.h"
#include "cards/CardSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

TEST(CardCategoryTest, NamesAndNumbersConvertBothWays) {
    struct Case {
        std::string text;
        std::optional<CardCategory> expected;
    };
    // A text converts when it is an exact name or a whole number of a category. 24 is the last
    // number taken, so 25 and -1 give nullopt, and so do a wrong case, a trailing space or a
    // trailing letter.
    const Case cases[] = {
        {"Dream", CardCategory::Dream},
        {"BusinessSmall", CardCategory::BusinessSmall},
        {"Family", CardCategory::Family},
        {"2", CardCategory::Work},
        {"24", CardCategory::Family},
        {"25", std::nullopt},
        {"-1", std::nullopt},
        {"work", std::nullopt},
        {"Work ", std::nullopt},
        {"", std::nullopt},
        {"2x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardCategoryFromText(c.text), c.expected) << c.text;
    // Converting every category to its name and back fails for a category with no name or with a
    // name that another one already uses.
    for (std::size_t i = 0; i < kCardCategoryCount; ++i) {
        const auto category = static_cast<CardCategory>(i);
        EXPECT_EQ(CardCategoryFromText(CardCategoryName(category)), category);
    }
}

TEST(CardRecordTest, ConstructedValues) {
    const Card card;
    EXPECT_EQ(card.category, CardCategory::Dream);
    EXPECT_EQ(card.id(), "id0");
    EXPECT_FALSE(card.image.has_value());
    // The largest int32_t, so the cap changes no stock price until a card sets a lower one.
    EXPECT_EQ(card.stockMaxPrice, 2147483647);
    EXPECT_EQ(card.actionInterval, 2);
    EXPECT_EQ(card.duration, -1);
    EXPECT_EQ(card.chance, 1.0f);
    EXPECT_TRUE(card.predictable);
    EXPECT_TRUE(card.book);
    EXPECT_EQ(card.loanYearsMin, 1);
    EXPECT_EQ(card.loanYearsMax, 3);
    EXPECT_EQ(card.loanPercent, 0.2f);
    EXPECT_EQ(card.stockTrendFactor, 1.0f);
    EXPECT_EQ(card.botRate, 0.0f);
    EXPECT_FALSE(card.costInPoints.has_value());
    EXPECT_EQ(card.action, nullptr);
    EXPECT_EQ(card.give(), "");

    const DelayedEvent event;
    EXPECT_EQ(event.trendFactor, 0.0f);
    EXPECT_EQ(event.chance, 0.0f);
    EXPECT_EQ(event.trend, StockTrend::Free);
    const BusinessUpgrade upgrade;
    EXPECT_EQ(upgrade.delay, 0);
    EXPECT_EQ(upgrade.need(), "");
}

TEST(CardSetTest, MembersByIdentityInInsertionOrder) {
    auto first = std::make_shared<Card>();
    auto second = std::make_shared<BasketCard>();
    CardSet set;
    EXPECT_TRUE(set.Add(first));
    EXPECT_TRUE(set.Add(second));
    EXPECT_FALSE(set.Add(first));
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set.cards().front(), first);
    // Remove and Contains go by address. The local pointer still owns the card, so the address
    // stays valid after the set has let it go.
    EXPECT_TRUE(set.Remove(first.get()));
    EXPECT_FALSE(set.Remove(first.get()));
    EXPECT_FALSE(set.Contains(first.get()));
    EXPECT_TRUE(set.Contains(second.get()));
}

}  // namespace
