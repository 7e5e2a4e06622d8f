/*
 * Loads card texts into a CardsDeck and checks what comes out: the decks per category, lookups by
 * id, the pick lists, the characters and the log. The deck is a component in a scene that is reset
 * around each test, so no cards carry over from one test to the next. Log checks need their
 * Debug::Capture opened before the load whose lines they read. The last tests need no card data:
 * they cover the parsing of action keywords and the shape of the empty decks.
 */
#include "CardIds.h"
#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "utils/Helpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Strips comments after reading, so a fixture may explain itself although the JSON parser is
// handed plain JSON. A file that cannot be opened is not reported here: it gives an empty text.
std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(LIFEGAME_TEST_FIXTURES_DIR) + "/cards/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return Helpers::RemoveComments(text.str());
}

class CardsDeckTest : public testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before createObject, or the deck would be put into the scene that
        // is about to go.
        Scene::resetCurrent();
        deck_ = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    }
    void TearDown() override { Scene::resetCurrent(); }

    // Not owned here: the fixture never deletes it, and SetUp points it at a new component for
    // each test.
    CardsDeck* deck_ = nullptr;
};

TEST_F(CardsDeckTest, ABadCategoryKeyLosesThatCategoryOnly) {
    Debug::Capture capture;
    // The result speaks for the text as a whole, so one bad category key still gives true.
    EXPECT_TRUE(deck_->InitCardsData(Fixture("badCategory.json")));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "JSON parsing error for category 'Wrok'"));
    EXPECT_TRUE(capture.contains("'Wrok' names no card category"));
    EXPECT_EQ(Ids(deck_->GetDeck(CardCategory::Routine)), std::vector<std::string>{"уборка"});
    // The card under the bad key is dropped with its category, not filed under another one.
    EXPECT_EQ(deck_->GetCardByID("потеряна"), nullptr);
}

TEST_F(CardsDeckTest, ABadCardIsLoggedAndSkippedAndTheRestOfItsCategoryLoads) {
    Debug::Capture capture;
    EXPECT_TRUE(deck_->InitCardsData(Fixture("badCards.json")));
    EXPECT_EQ(Ids(deck_->GetDeck(CardCategory::News)), (std::vector<std::string>{"перваяновость", "последняя"}));
    // An exact count, so a bad card logged twice fails the test just as one passed over in silence
    // does.
    EXPECT_EQ(capture.count("JSON parsing error for category 'News'"), 3);
    for (const char* card : {"card 'дважды'", "card 'тренд'", "card 'тип'"})
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, card)) << card;
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "JSON: card немассив is not object"));
}

TEST_F(CardsDeckTest, AFileThatDoesNotParseAddsNothing) {
    Debug::Capture capture;
    EXPECT_FALSE(deck_->InitCardsData(Fixture("notJson.json")));
    // This text is valid JSON; it is refused because its root is an array where an object of
    // categories is needed.
    EXPECT_FALSE(deck_->InitCardsData("[1, 2]"));
    EXPECT_TRUE(capture.contains("JSON: root data is not object"));
    EXPECT_TRUE(deck_->GetDeck(CardCategory::Routine).empty());
}

TEST_F(CardsDeckTest, ATwoCharacterComparisonIsReportedAtLoadAndTheCardStillLoads) {
    Debug::Capture capture;
    // The comparison is only warned about: the load returns true and the card can be looked up
    // afterwards.
    EXPECT_TRUE(deck_->InitCardsData(R"({"Routine": {"уборка": {"need": "money>=100"}}})"));
    EXPECT_TRUE(
        capture.containsAt(Debug::Level::Warning, "Card 'уборка': condition 'money>=100' is written with '>='"));
    EXPECT_NE(deck_->GetCardByID("уборка"), nullptr);
}

TEST_F(CardsDeckTest, LaterFilesAddCardsAndFillThePickLists) {
    ASSERT_TRUE(deck_->InitCardsData(Fixture("duplicateFirst.json")));
    ASSERT_TRUE(deck_->InitCardsData(Fixture("duplicateSecond.json")));
    const auto picnics = deck_->GetDeck(CardCategory::Weekend);
    // Asserted, because the lines below index both elements.
    ASSERT_EQ(picnics.size(), 2u);
    // The deck keeps both picnic cards, while the lookup by id answers with the second one.
    EXPECT_EQ(deck_->GetCardByID("пикник"), picnics[1]);
    // Lookup is by exact spelling: the capital letter is enough to find nothing.
    EXPECT_EQ(deck_->GetCardByID("Пикник"), nullptr);
    EXPECT_EQ(Ids(deck_->badHabbitCards), std::vector<std::string>{"спорт"});
    // The same card is expected in the seminar list and in the education list: pick lists may
    // overlap.
    EXPECT_EQ(Ids(deck_->seminarCards), std::vector<std::string>{"семинар"});
    EXPECT_EQ(Ids(deck_->educationCards), (std::vector<std::string>{"семинар", "диплом"}));
    // A Weekend card with a cost enters no pick list.
    EXPECT_TRUE(deck_->workCards.empty());
    EXPECT_TRUE(deck_->othersCards.empty());
    EXPECT_EQ(picnics[0]->costInPoints, -3);
}

TEST_F(CardsDeckTest, ThePackagedDatabaseLoadsWithoutWarnings) {
    GameObject* managers = Scene::current().createObject("Managers");
    managers->addComponent<SettingsManager>();
    managers->addComponent<GameManager>();
    // Opened after the managers are added, so only lines written by the database load count as
    // failures.
    Debug::Capture capture;
    deck_->LoadDatabase();
    // Not even a note: a language text that is no object or start cards that are no array are
    // only noted, and are faults of the packaged files all the same.
    for (const Debug::Line& line : capture.lines())
        ADD_FAILURE() << line.text;
    // Walks the categories by number, which relies on the enumerators running from 0 to
    // kCardCategoryCount - 1 without gaps.
    for (std::size_t i = 0; i < kCardCategoryCount; ++i) {
        const auto category = static_cast<CardCategory>(i);
        // These four decks must stay empty after the load and all others must not. Comparing
        // empty() with this flag checks both directions, so a new category that the database does
        // not fill has to be added here.
        const bool madeInCode = category == CardCategory::Loan || category == CardCategory::Deposit ||
                                category == CardCategory::Other || category == CardCategory::Notification;
        EXPECT_EQ(deck_->GetDeck(category).empty(), madeInCode) << CardCategoryName(category);
    }
    // Every character's start cards and dream are cards of the database.
    ASSERT_FALSE(deck_->characterCards.empty());
    ASSERT_TRUE(deck_->tutorialCharacterCard.has_value());
    // A copy, so the tutorial character, which is kept outside the list, can be checked in the
    // same loop without changing the deck.
    auto characters = deck_->characterCards;
    characters.push_back(*deck_->tutorialCharacterCard);
    for (const CharacterCard& character : characters) {
        for (const std::string& id : character.cardIDs)
            EXPECT_NE(deck_->GetCardByID(id), nullptr) << id;
        // A character may have no dream; an id that is given must lead to a dream card.
        if (!character.dreamID.empty()) {
            const auto dream = deck_->GetCardByID(character.dreamID);
            ASSERT_NE(dream, nullptr) << character.dreamID;
            EXPECT_TRUE(dream->isDream());
        }
    }
    // Each month has its month card.
    for (std::string_view month : Helpers::months)
        EXPECT_NE(deck_->GetCardByID(std::string(month)), nullptr) << month;
}

TEST_F(CardsDeckTest, KeywordActions) {
    // Text without any keyword gives a null action, not an action with no steps, so callers have
    // to test the pointer. Blank pieces between commas count as no keyword.
    EXPECT_EQ(CardsDeck::DelegateParse(""), nullptr);
    EXPECT_EQ(CardsDeck::DelegateParse(" , "), nullptr);
    const auto action =
        CardsDeck::DelegateParse("уволить, повысить,понизить, аудит, налоговая, работа, месяц, работа, пляж");
    ASSERT_NE(action, nullptr);
    // Steps keep the order of the text and its repeats: "работа" is listed twice and gives two
    // Work steps. The last word matches no keyword and still takes a place, as Unknown.
    const std::vector<CardActionKind> steps{CardActionKind::Fire,  CardActionKind::Promote,   CardActionKind::Demote,
                                            CardActionKind::Audit, CardActionKind::TaxOffice, CardActionKind::Work,
                                            CardActionKind::Month, CardActionKind::Work,      CardActionKind::Unknown};
    EXPECT_EQ(action->steps(), steps);
    // The list form makes one action per keyword instead of one action with many steps. The second
    // action's text comes without the space that followed the comma.
    const auto list = CardsDeck::DelegateParseToList("аудит, месяц");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->keywords(), "месяц");
    EXPECT_EQ(list[1]->steps(), std::vector<CardActionKind>{CardActionKind::Month});
}

TEST_F(CardsDeckTest, EmptyDecksHaveOneSetPerCategory) {
    const CardDecks decks = CardsDeck::EmptyCardsDecks();
    // An empty category still has its set, so a deck can be indexed by category before anything is
    // loaded.
    EXPECT_EQ(decks.size(), kCardCategoryCount);
    for (const CardSet& set : decks)
        EXPECT_TRUE(set.empty());
}

}  // namespace
