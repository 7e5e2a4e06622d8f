/*
 * Runs the tutorial's data check on a deck or board that lacks what the tutorial's steps rely on,
 * and looks for the problem lines it returns. The problems come back as plain strings, so the
 * tests search them for a fragment and do not compare the whole list, which may hold other
 * problems too.
 */
#include "cards/CardsDeck.h"
#include "cards/CharacterCard.h"
#include "engine/Scene.h"
#include "tutorial/TutorialDataCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One matching problem is enough, and an empty list gives false, so an EXPECT_FALSE on it also
// passes when nothing at all was reported.
bool Has(const std::vector<std::string>& problems, const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& problem) { return problem.find(fragment) != std::string::npos; });
}

TEST(TutorialDataCheckTest, ADatabaseWithoutTheTutorialsCardsCharacterAndTextsFailsOnEach) {
    CardsDeck* deck = Scene::current().createObject("Deck")->addComponent<CardsDeck>();
    ASSERT_TRUE(deck->InitCardsData(R"({
        "Routine": {"купили обновку": {}},
        "RealtySmall": {"деревенский дом": {"price": -900000, "loanSumMax": 450000}}
    })"));
    const std::vector<std::string> problems = TutorialDataCheck::Problems(*deck, {});
    // This card is in the JSON above, so naming it as missing would be wrong.
    EXPECT_FALSE(Has(problems, "\"купили обновку\""));
    EXPECT_TRUE(Has(problems, "no card \"целеполагание\" for step 93"));
    EXPECT_TRUE(Has(problems, "no tutorial character"));
    EXPECT_TRUE(Has(problems, "0 tutorial month cards of 12"));
    // The default term of three years is too short for the tutorial's loan.
    EXPECT_TRUE(Has(problems, "allows no loan of 50000 over 7 years"));
    // The popups' texts come from the packaged table, which has them all.
    EXPECT_FALSE(Has(problems, "no text"));
}

TEST(TutorialDataCheckTest, ABoardWhereAForcedRollMissesItsCellIsAProblem) {
    CardsDeck* deck = Scene::current().createObject("Deck")->addComponent<CardsDeck>();
    deck->tutorialCharacterCard = CharacterCard();
    // With Weekend on all 96 cells, a forced roll still reaches its cell number, but the kind of
    // cell there is wrong: cell 4 for step 13 and cell 10 for step 23.
    std::vector<BoardCellDefinition> board(96, BoardCellDefinition{"Weekend", 0});
    const std::vector<std::string> problems = TutorialDataCheck::Problems(*deck, board);
    EXPECT_TRUE(Has(problems, "the press at step 13 lands on cell 4 (Weekend), not on Routine"));
    EXPECT_TRUE(Has(problems, "the press at step 23 lands on cell 10 (Weekend), not on Education"));
}

}  // namespace
