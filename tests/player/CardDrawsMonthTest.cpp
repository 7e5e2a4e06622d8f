/*
 * Checks the draws for month cells and weekends by repeating them and collecting what comes out.
 * Month draws go through the fixture's deck and depend on the month number and the tutorial flag.
 * Weekend draws use small decks built in the test, with the player's variables deciding which
 * cards are allowed and lastDropCards holding the memory that prevents repeats.
 */
#include "CareerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class CardDrawsMonthTest : public CareerFixture {
protected:
    // The titles of the cards a month gives over many draws.
    std::set<std::string> TitlesOfMonth(int32_t month) {
        std::set<std::string> titles;
        // A hundred draws make it very unlikely that one of two January cards is missed, so the
        // set can be compared exactly.
        for (int i = 0; i < 100; ++i) {
            const std::shared_ptr<Card> card = draws().GetMonthCard(month);
            // A month without cards returns null, recorded here as a title of its own so that it
            // can be told from a drawn card.
            titles.insert(card ? card->title() : "none");
        }
        return titles;
    }
};

// Month numbers outside the year, such as 13, 0 and -4, fall back to January, and in the tutorial
// to the tutorial's January card. March is a real month without a card, so it gives none instead
// of falling back.
TEST_F(CardDrawsMonthTest, EveryCardOfTheMonthMayBeDrawnAndAnUnknownMonthIsJanuary) {
    struct Case {
        int32_t month;
        bool tutorial;
        std::set<std::string> titles;
    };
    const std::set<std::string> january{"Январь один", "Январь два"};
    const std::vector<Case> cases{
        {1, false, january},
        {13, false, january},
        {0, false, january},
        {-4, false, january},
        {2, false, {"Февраль"}},
        {3, false, {"none"}},
        // The tutorial has its own January card; other months keep their usual one.
        {1, true, {"Январь обучение"}},
        {0, true, {"Январь обучение"}},
        {2, true, {"Февраль"}},
    };
    for (const Case& c : cases) {
        TutorialManager::TutorialEnabled = c.tutorial;
        EXPECT_EQ(TitlesOfMonth(c.month), c.titles) << "month " << c.month << (c.tutorial ? " in the tutorial" : "");
    }
}

// The first allowed card decides whether the last card drawn is held back. Weekend cards come
// before People cards in the list, so a single allowed Weekend card is enough to turn the rule on.
TEST_F(CardDrawsMonthTest, AWeekendDrawAvoidsRepeatsOnlyWhenAWeekendCardLeadsTheList) {
    CardsDeck* weekends = Scene::current().createObject("Weekends")->addComponent<CardsDeck>();
    ASSERT_TRUE(weekends->InitCardsData(R"({
        "Weekend": {"пикник": {}, "кино": {"need": "старт>2"}},
        "People": {"друг": {}}
    })"));
    struct Case {
        const char* name;
        int32_t start;
        std::set<std::string> drawn;
        bool repeats;
    };
    // At 0 the need "старт>2" fails and removes one Weekend card. The two cards left must then
    // alternate, since each draw excludes the one before.
    const std::vector<Case> cases{
        {"Weekend and People cards", 3, {"пикник", "кино", "друг"}, false},
        {"one Weekend card and a People card", 0, {"пикник", "друг"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->variables["старт"] = c.start;
        // The remembered card belongs to the player and would carry over from the case before.
        player->lastDropCards.clear();
        std::set<std::string> drawn;
        bool repeated = false;
        std::shared_ptr<Card> previous;
        for (int i = 0; i < 100; ++i) {
            const std::shared_ptr<Card> card = CardDraws(*weekends).GetWeekendCard(player);
            ASSERT_NE(card, nullptr);
            // The first draw is compared with null, so it cannot count as a repeat.
            repeated = repeated || card == previous;
            previous = card;
            drawn.insert(card->id());
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(repeated, c.repeats);
    }
    // With no Weekend card allowed the list starts with People, and the rule is off.
    CardsDeck* peopleOnly = Scene::current().createObject("People")->addComponent<CardsDeck>();
    ASSERT_TRUE(peopleOnly->InitCardsData(
        R"({"Weekend": {"кино": {"need": "старт>2"}}, "People": {"друг": {}, "сосед": {}}})"));
    player->variables["старт"] = 0;
    std::map<std::string, int> repeats;
    std::shared_ptr<Card> previous;
    // With two cards and no rule against repeats, a hundred draws without a single repeat are
    // practically impossible.
    for (int i = 0; i < 100; ++i) {
        const std::shared_ptr<Card> card = CardDraws(*peopleOnly).GetWeekendCard(player);
        if (card == previous)
            ++repeats[card->id()];
        previous = card;
    }
    EXPECT_FALSE(repeats.empty());
}

}  // namespace
