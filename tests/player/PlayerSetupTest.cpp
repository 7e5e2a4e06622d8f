/*
 * Applies a character template to a player through SetupFromCharacterCard and checks the state it
 * starts with. Card ids are looked up in the deck built from the JSON below, and the player gets
 * copies, so the template and the database stay unchanged. Setup then settles what needs the whole
 * hand: start upgrades, children's ages, names to ask for and the balance. Several cases run setup
 * twice on one player, which must replace the earlier state, not add to it.
 */
#include "PlayerFixture.h"
#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <algorithm>

namespace {

// The café's needs are made to be switched by the start variable: at 3 the first and third
// upgrades hold, at 1 only the third. The second needs a variable that no character here has. The
// number in a child's give sets its place by age.
constexpr const char* kDatabase = R"({
    "Dream": {"маяк": {"chance": 0}, "яхта": {"title": {"ru": "Яхта", "en": "Yacht"}}},
    "Work": {"инженер": {"title": {"ru": "Инженер", "en": "Engineer"}, "income": 50000, "time": -160}},
    "BusinessSmall": {
        "кафе": {
            "price": -500, "income": 0,
            "delayed": [{"delay": 2, "income": 1000, "time": -10}, {"delay": 3, "income": 3000, "time": -20}],
            "upgrades": [
                {"need": "старт>2", "income": 5000, "time": -30, "pricePercent": 20,
                 "delayed": [{"delay": 4, "income": 7000}]},
                {"need": "биплан", "income": 9000},
                {"need": "старт<5", "income": 6000, "time": -25, "pricePercent": 10}
            ]
        }
    },
    "Family": {
        "сын": {"give": "ребенок-2", "hasOwnCard": true, "ownCardSetter": "child"},
        "дочь": {"give": "ребенок-1", "hasOwnCard": true, "ownCardSetter": "child"},
        "кот": {"give": "кот", "hasOwnVar": "котики", "ownVarSetter": "child", "isNamedCard": true},
        "приёмыш": {"give": "ребенок", "hasOwnCard": true, "ownCardSetter": "child"}
    }
})";

class PlayerSetupTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The deck must exist as a component before setup, which finds it through
        // CardsDeck::instance().
        CardsDeck* database = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        ASSERT_TRUE(database->InitCardsData(kDatabase));
    }

    // A mood of -1 means the character names none, and the base mood is used. The default start of
    // 3 satisfies both start conditions of the café.
    static CharacterCard Character(std::vector<std::string> cards, int32_t age = 30, int32_t mood = -1,
                                   int32_t start = 3) {
        CharacterCard character;
        character.SetTitleDict(NewLanguageTexts({{"ru", "Анна"}, {"en", "Anna"}}));
        character.money = 100000;
        character.age = age;
        character.mood = mood;
        character.cellNumber = 5;
        character.dreamID = "яхта";
        character.cardIDs = std::move(cards);
        character.variables["старт"] = start;
        return character;
    }
    int32_t ChildMonths(const std::string& id) const { return player->FindCard(id)->ownCardInMonths; }
};

// The basket takes 23 % of the salary of 50000, that is 11500, and the job's 160 hours leave 40.
TEST_F(PlayerSetupTest, APlayerBecomesItsCharacterOnACopyOfTheTemplate) {
    const CharacterCard character = Character({"инженер"});
    player->SetupFromCharacterCard(character, 4);
    EXPECT_EQ(player->ChacaterCardIndx, 4);
    EXPECT_EQ(player->money(), 100000);
    EXPECT_EQ(player->title, "Анна");
    EXPECT_EQ(player->cellIndex, 5);
    EXPECT_EQ(player->BirthdayCell, 5);
    EXPECT_EQ(player->dream, CardsDeck::instance()->GetCardByID("яхта"));
    EXPECT_EQ(player->MoodCoeff, 100);
    EXPECT_EQ(player->VariableValueForKey("старт"), 3);
    // The job and the basket are held, the balance is computed.
    EXPECT_NE(player->GetWork(), CardsDeck::instance()->GetCardByID("инженер"));
    EXPECT_EQ(player->FindCard("@basket"), player->ConsumerBasket);
    EXPECT_EQ(player->income, 50000);
    EXPECT_EQ(player->expense, -11500);
    EXPECT_EQ(player->time, 40);
    EXPECT_FALSE(player->variables.contains("afterfiredfromwork"));

    // The variables are copied too: changing the player's value leaves the template at 3.
    player->variables["старт"] = 90;
    EXPECT_EQ(*character.variables.find("старт"), 3);
    // Setup again: cash becomes the character's money, the holdings are replaced.
    player->moneyOp(5000, false);
    player->SetupFromCharacterCard(Character({}), 0);
    EXPECT_EQ(player->money(), 100000);
    EXPECT_EQ(player->GetWork(), nullptr);
    EXPECT_EQ(player->VariableValueForKey("afterFiredFromWork"), 1);
    EXPECT_EQ(player->cards().size(), 1u);
}

// Only the mood is held within 100. The base mood keeps the character's 120.
TEST_F(PlayerSetupTest, TheStartMoodIsTheCharactersOrTheBaseMood) {
    player->SetupFromCharacterCard(Character({}, 30, -1), 0);
    EXPECT_EQ(player->mood(), 50);
    EXPECT_EQ(player->BaseMood, 50);
    player->SetupFromCharacterCard(Character({}, 30, 120), 0);
    EXPECT_EQ(player->mood(), 100);
    EXPECT_EQ(player->BaseMood, 120);
}

// The card's own events are settled first, and the last one leaves an income of 3000. The first
// upgrade then sets 5000 and brings its own event, and the third sets 6000 and -25 hours.
// upgradeLevel counts upgrades applied, not the position in the list.
TEST_F(PlayerSetupTest, AStartBusinessHoldsItsLastOutcomeAndTheUpgradesWhoseNeedsHold) {
    player->SetupFromCharacterCard(Character({"кафе"}), 0);
    const std::shared_ptr<Card> cafe = player->FindCard("кафе");
    ASSERT_NE(cafe, nullptr);
    // The second event's outcome, then the first and third upgrades; the flag need fails at setup.
    EXPECT_EQ(cafe->upgradeLevel, 2);
    EXPECT_EQ(cafe->RealIncome(), 6000);
    EXPECT_EQ(cafe->time, -25);
    // -500 dearer by 20 % is -600, dearer again by 10 % -660.
    EXPECT_EQ(cafe->price(), -660);
    // The event of the first upgrade survives the third, which brings none. The database card
    // still has both of its events.
    ASSERT_EQ(cafe->delayed.size(), 1u);
    EXPECT_EQ(cafe->delayed[0].income, 7000);
    EXPECT_EQ(CardsDeck::instance()->GetCardByID("кафе")->delayed.size(), 2u);
}

// With a start of 1 only the third upgrade applies, so the price rises once, from 500 to 550. No
// events remain, because the card's own were used up at setup.
TEST_F(PlayerSetupTest, AnUpgradeWhoseNeedFailsIsSkippedAndTheNextOnesAreTried) {
    player->SetupFromCharacterCard(Character({"кафе"}, 30, -1, 1), 0);
    const std::shared_ptr<Card> cafe = player->FindCard("кафе");
    EXPECT_EQ(cafe->upgradeLevel, 1);
    EXPECT_EQ(cafe->RealIncome(), 6000);
    EXPECT_EQ(cafe->price(), -550);
    EXPECT_TRUE(cafe->delayed.empty());
}

// A wrong id does not stop setup: an empty card takes its place under Other, and the next card is
// still given. With the basket that makes three.
TEST_F(PlayerSetupTest, AnUnknownStartCardIsLoggedAndHeldAsTheEmptyCard) {
    Debug::Capture log;
    player->SetupFromCharacterCard(Character({"нет такой", "инженер"}), 0);
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "start card 'нет такой'"));
    EXPECT_NE(player->GetWork(), nullptr);
    const std::shared_ptr<Card> empty = player->FindCard("id0");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(player->decks[CategoryIndex(CardCategory::Other)].Contains(empty.get()));
    EXPECT_EQ(empty->GetTitleDict(), CardsDeck::GetEmptyCard()->GetTitleDict());
    EXPECT_EQ(player->cards().size(), 3u);
}

TEST_F(PlayerSetupTest, AStartCellOutsideTheBoardIsReplacedByARandomOne) {
    CharacterCard character = Character({});
    // The board ends at cell 95, so 96 is the first index outside it. The birthday follows the
    // drawn cell, not the character's number.
    character.cellNumber = 96;
    player->SetupFromCharacterCard(character, 0);
    EXPECT_GE(player->cellIndex, 0);
    EXPECT_LT(player->cellIndex, 96);
    EXPECT_EQ(player->BirthdayCell, player->cellIndex);
}

// The son is listed first but has number 2, so the number and not the list order makes the
// daughter at least as old. Ages are drawn, hence the repeated rounds.
TEST_F(PlayerSetupTest, ChildrenStartYoungerTheLaterTheirNumber) {
    for (int32_t age : {18, 25, 40}) {
        for (int round = 0; round < 20; ++round) {
            player->SetupFromCharacterCard(Character({"сын", "дочь"}, age), 0);
            const int32_t son = ChildMonths("сын");
            const int32_t daughter = ChildMonths("дочь");
            SCOPED_TRACE("age " + std::to_string(age));
            EXPECT_GE(daughter, son);
            EXPECT_EQ(son % 12, 0);
            EXPECT_GE(son, 0);
            // The oldest possible child is age - 19 years, held between 0 and 11: 0 months at 18,
            // 72 at 25 and 132 at 40. As the son is never older than the daughter, the bound
            // covers both.
            EXPECT_LE(daughter, 12 * std::clamp(age - 19, 0, 11));
        }
    }
}

// The missing number is replaced by the card's position among the child cards, and a warning is
// logged.
TEST_F(PlayerSetupTest, AChildWithoutANumberTakesItsPlaceAmongTheChildren) {
    Debug::Capture log;
    player->SetupFromCharacterCard(Character({"приёмыш", "сын", "дочь"}, 40), 0);
    EXPECT_TRUE(log.containsAt(Debug::Level::Warning, "Child card 'приёмыш' has no number"));
    // Three children: the unnumbered first one is child 1, the oldest.
    EXPECT_GE(ChildMonths("приёмыш"), ChildMonths("дочь"));
    EXPECT_GE(ChildMonths("дочь"), ChildMonths("сын"));
    EXPECT_TRUE(log.contains("Стартовый возраст ребенка номер 1 = "));
}

// The number 2 is reduced to 1, the count of child cards, and the age is then worked out for child
// 1.
TEST_F(PlayerSetupTest, AChildNumberPastTheChildCountIsClampedToIt) {
    Debug::Capture log;
    // Only one child card, numbered 2.
    player->SetupFromCharacterCard(Character({"сын"}, 40), 0);
    EXPECT_TRUE(log.containsAt(Debug::Level::Warning, "Child card 'сын' has number 2 outside 1 to 1"));
    EXPECT_TRUE(log.contains("Стартовый возраст ребенка номер 1 = "));
}

// At 18 the highest start age is 0, so the counter kept in OwnVarsTimes has a certain value.
TEST_F(PlayerSetupTest, OwnVariableChildrenGetTheirStartAgeAndNamedCardsWaitForNames) {
    player->SetupFromCharacterCard(Character({"кот"}, 18), 0);
    ASSERT_TRUE(player->OwnVarsTimes.contains("котики"));
    EXPECT_EQ(*player->OwnVarsTimes.find("котики"), 0);
    EXPECT_TRUE(player->WaitForEnterNames());
    player->FindCard("кот")->name = "Барсик";
    // A second setup without cards also ends the wait for names, because it depends on the cards
    // now held.
    player->SetupFromCharacterCard(Character({}, 18), 0);
    EXPECT_FALSE(player->WaitForEnterNames());
}

TEST_F(PlayerSetupTest, ACharacterWithoutADreamGetsADrawnDreamCard) {
    CharacterCard character = Character({});
    character.dreamID = "";
    Debug::Capture log;
    player->SetupFromCharacterCard(character, 0);
    // The other dream has no chance of being drawn.
    EXPECT_EQ(player->dream, CardsDeck::instance()->GetCardByID("яхта"));
    EXPECT_FALSE(log.containsAt(Debug::Level::Error, "dream"));
}

// An id that is not in the database gives no dream, and none is drawn in its place. isWinner must
// cope with that null.
TEST_F(PlayerSetupTest, AnUnknownDreamLeavesNoDream) {
    CharacterCard character = Character({});
    character.dreamID = "замок";
    player->SetupFromCharacterCard(character, 0);
    EXPECT_EQ(player->dream, nullptr);
    EXPECT_FALSE(player->isWinner());
}

}  // namespace
