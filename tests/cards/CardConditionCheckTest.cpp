/*
 * Tests a check that warns about card conditions written with a two-character comparison such as
 * '>=' and returns how many it found. One test plants such conditions at different depths of a
 * hand-made card, the other loads the real card database and expects none.
 */
#include "cards/CardConditionCheck.h"
#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/GameManager.h"

#include <gtest/gtest.h>

namespace {

TEST(CardConditionCheckTest, WarnsOnceForEveryConditionWrittenWithATwoCharacterComparison) {
    // Four of the six conditions are faulty: on the card, in an upgrade, in an option and in an
    // event nested inside that option. 'age<30' and the plain word 'биплан' must pass without a
    // warning.
    Card card("кафе");
    card.setNeed("money>=100");
    card.setShield("age<30");
    CardOption option;
    option.setShield("x!=1");
    DelayedEvent event;
    event.setNeed("y=>2");
    option.delayed.push_back(event);
    card.options.push_back(option);
    BusinessUpgrade upgrade;
    upgrade.setNeed("age<=40");
    card.upgrades.push_back(upgrade);
    DelayedEvent fine;
    fine.setShield("биплан");
    card.delayed.push_back(fine);

    Debug::Capture log;
    EXPECT_EQ(CardConditionCheck::WarnAboutTwoCharacterComparisons(card), 4);
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.containsAt(Debug::Level::Warning, "Card 'кафе': condition 'money>=100' is written with '>='"));
    EXPECT_TRUE(log.containsAt(Debug::Level::Warning, "Card 'кафе': condition 'age<=40' is written with '<='"));
    EXPECT_TRUE(log.contains("'x!=1'"));
    EXPECT_TRUE(log.contains("'y=>2'"));
}

TEST(CardConditionCheckTest, ThePackagedCardsUseSingleCharacterComparisonsOnly) {
    Scene::current().createObject("Game")->addComponent<GameManager>()->boardCells.resize(96);
    CardsDeck* database = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    database->LoadDatabase();
    int cards = 0;
    int found = 0;
    for (int category = 0; category < static_cast<int>(kCardCategoryCount); ++category)
        for (const auto& card : database->GetDeck(static_cast<CardCategory>(category))) {
            ++cards;
            found += CardConditionCheck::WarnAboutTwoCharacterComparisons(*card);
        }
    // Without this guard an empty database would also give zero findings and the test would pass
    // having checked nothing.
    ASSERT_GT(cards, 0);
    EXPECT_EQ(found, 0);
}

}  // namespace
