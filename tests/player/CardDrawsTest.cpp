/*
 * Checks the choice of a random card, from a plain list and from a category filtered for a player.
 * GetRandomCardInList draws a number from 0 to the sum of the chances and walks the cards until
 * the running sum passes it. For some categories it also skips the card the current player drew
 * last, which it keeps in that player's lastDropCards. GetAllowedDeck does the filtering before a
 * category draw and depends on who is current. Random is seeded where exact or statistical results
 * are compared.
 */
#include "cards/CardIds.h"
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/CardDraws.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using CardList = std::vector<std::shared_ptr<Card>>;

// The first float this seed draws is 1, so a draw from 0 to a total lands on the total itself.
constexpr uint32_t kSeedDrawingTheTotal = 14784396;

// Each card tests a different filter: the second is refused to bots, the third needs a variable
// above 2, and the fourth is given to the human in SetUp. The first is open to both.
constexpr const char* kDatabase = R"({
    "Routine": {
        "уборка": {},
        "ремонт": {"botRate": 0},
        "стирка": {"need": "старт>2"},
        "готовка": {}
    }
})";

std::shared_ptr<Card> MakeCard(CardCategory category, const std::string& id, float chance = 1) {
    auto card = std::make_shared<Card>(id);
    card->category = category;
    card->chance = chance;
    return card;
}

// The ids are numbered by position, so cards of one list stay distinct even with equal chances.
CardList Cards(const std::vector<float>& chances, CardCategory category = CardCategory::Habit) {
    CardList cards;
    for (float chance : chances)
        cards.push_back(MakeCard(category, "карта" + std::to_string(cards.size()), chance));
    return cards;
}

class CardDrawsTest : public testing::Test {
protected:
    void SetUp() override {
        game = Scene::current().createObject("Game")->addComponent<GameManager>();
        deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        ASSERT_TRUE(deck->InitCardsData(kDatabase));
        // The human may get the "старт>2" card and already holds one it cannot get again; the bot
        // holds nothing and fails the need.
        human = Seat("Human", false, 3);
        human->decks[CategoryIndex(CardCategory::Routine)].Add(deck->GetCardByID("готовка")->DeepCopy());
        bot = Seat("Bot", true, 1);
    }

    // Adds the player to the party but does not make it current; each test decides that itself
    // through SeatAsCurrent.
    Player* Seat(const std::string& name, bool isBot, int32_t start) {
        Player* seat = Scene::current().createObject(name)->addComponent<Player>();
        seat->isBot = isBot;
        seat->variables["старт"] = start;
        game->players.push_back(seat);
        return seat;
    }

    GameManager* game = nullptr;
    CardsDeck* deck = nullptr;
    Player* human = nullptr;
    Player* bot = nullptr;
};

TEST_F(CardDrawsTest, EachCardIsDrawnInProportionToItsChance) {
    struct Case {
        std::vector<float> chances;
        std::vector<double> shares;
    };
    // A share is the chance divided by the total, so chances 1, 3 and 6 give 0.1, 0.3 and 0.6.
    // Zero chances are placed first, in the middle and last, since a walk over running sums could
    // wrongly stop on one at either end.
    const std::vector<Case> cases{
        {{1, 3, 6}, {0.1, 0.3, 0.6}},
        {{0.5f, 0.5f}, {0.5, 0.5}},
        {{0, 0, 2}, {0, 0, 1}},
        {{0, 4, 0}, {0, 1, 0}},
    };
    constexpr int kDraws = 10000;
    // A fixed seed gives the same counts on each run, so the tolerance cannot fail by chance now
    // and then.
    Random::Seed(7);
    for (const Case& c : cases) {
        const CardList cards = Cards(c.chances);
        std::map<const Card*, int> counts;
        for (int i = 0; i < kDraws; ++i)
            ++counts[CardDraws::GetRandomCardInList(cards).get()];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const double share = static_cast<double>(counts[cards[i].get()]) / kDraws;
            // A share of 0 or 1 must match exactly, as one stray draw would be an error. For the
            // others 0.02 is about four standard deviations at 10000 draws, the deviation being at
            // most 0.005.
            const bool certain = c.shares[i] == 0 || c.shares[i] == 1;
            EXPECT_NEAR(share, c.shares[i], certain ? 0 : 0.02)
                << "card " << i << " of " << testing::PrintToString(c.chances);
        }
    }
}

// The total decides, not the single chances: -1 and 1 add up to 0, so even the card with a
// positive chance is not drawn.
TEST_F(CardDrawsTest, ChancesAddingUpToZeroOrLessDrawNothing) {
    for (const std::vector<float>& chances : std::vector<std::vector<float>>{{}, {0}, {0, 0}, {-1, 1}, {-3, 2}})
        EXPECT_EQ(CardDraws::GetRandomCardInList(Cards(chances)), nullptr) << testing::PrintToString(chances);
}

TEST_F(CardDrawsTest, ADrawThatReachesTheTotalFallsToTheLastCardWithAChance) {
    Random::Seed(kSeedDrawingTheTotal);
    // Confirms that the seed still produces the upper bound; without that the test would pass
    // without reaching the edge case.
    ASSERT_EQ(Random::Range(0.0f, 3.0f), 3.0f);
    const CardList cards = Cards({1, 2, 0});
    // The check above used up the draw, so the generator is set back for the real one.
    Random::Seed(kSeedDrawingTheTotal);
    // The running sums are 1, 3 and 3, and none is greater than a draw of 3. The fallback has to
    // skip the last card, whose chance is 0, and take the second.
    EXPECT_EQ(CardDraws::GetRandomCardInList(cards), cards[1]);
    // Chances whose sum overflows never let a running sum pass the draw either.
    const CardList huge = Cards({3e38f, 3e38f, 0});
    EXPECT_EQ(CardDraws::GetRandomCardInList(huge), huge[1]);
}

// The category of the first card in the list decides whether the rule applies, and its number is
// the key under which the card is remembered. Without a current player there is nobody to remember
// for, so repeats are allowed.
TEST_F(CardDrawsTest, TheCardDrawnLastInARepeatlessCategoryIsNotDrawnNextForTheCurrentPlayer) {
    struct Case {
        const char* name;
        std::vector<CardCategory> categories;
        bool current;
        bool repeats;
        bool remembered;
    };
    using C = CardCategory;
    // A single Weekend card is drawn again although it was the last one, because leaving it out
    // would leave nothing to draw. It is still remembered.
    const std::vector<Case> cases{
        {"two Weekend cards", {C::Weekend, C::Weekend}, true, false, true},
        {"three Routine cards", {C::Routine, C::Routine, C::Routine}, true, false, true},
        {"two Stock cards", {C::Stock, C::Stock}, true, false, true},
        {"one Weekend card", {C::Weekend}, true, true, true},
        {"two Habit cards", {C::Habit, C::Habit}, true, true, false},
        {"a People card first, then a Weekend card", {C::People, C::Weekend}, true, true, false},
        {"two Weekend cards outside a party", {C::Weekend, C::Weekend}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        human->lastDropCards.clear();
        // Seating null stands for being outside a party.
        game->SeatAsCurrent(c.current ? human : nullptr);
        CardList cards;
        for (C category : c.categories)
            cards.push_back(MakeCard(category, "карта" + std::to_string(cards.size())));
        bool repeated = false;
        // This draw comes before the loop so that the first comparison already has a card to
        // repeat.
        std::shared_ptr<Card> previous = CardDraws::GetRandomCardInList(cards);
        for (int i = 0; i < 100; ++i) {
            const std::shared_ptr<Card> drawn = CardDraws::GetRandomCardInList(cards);
            ASSERT_NE(drawn, nullptr);
            repeated = repeated || drawn == previous;
            previous = drawn;
        }
        EXPECT_EQ(repeated, c.repeats);
        // The last card is held back for the draw only; the caller's list must keep its full
        // length.
        EXPECT_EQ(cards.size(), c.categories.size());
        const auto* last = human->lastDropCards.find(static_cast<int32_t>(c.categories.front()));
        EXPECT_EQ(last != nullptr, c.remembered);
        if (last) {
            // The memory follows each draw, so after the loop it holds the very last card and not
            // the first.
            EXPECT_EQ(*last, previous);
        }
    }
}

TEST_F(CardDrawsTest, ARepeatlessDrawOfNothingForgetsTheLastCard) {
    game->SeatAsCurrent(human);
    const CardList cards = Cards({1, 1}, CardCategory::News);
    ASSERT_NE(CardDraws::GetRandomCardInList(cards), nullptr);
    // An empty result is stored as well: the entry stays but becomes null, so no card is held back
    // at the next draw.
    EXPECT_EQ(CardDraws::GetRandomCardInList(Cards({0, 0}, CardCategory::News)), nullptr);
    const auto* last = human->lastDropCards.find(static_cast<int32_t>(CardCategory::News));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last, nullptr);
}

TEST_F(CardDrawsTest, TheAllowedDeckHoldsWhatThePlayerMayGetAndBotsDraw) {
    struct Case {
        const char* name;
        Player* current;
        Player* given;
        std::vector<std::string> ids;
    };
    // The human has the variable at 3 and gets the card with the need, but not the one already
    // held. The bot has it at 1 and loses that card and the one refused to bots. A player passed
    // in takes precedence over the current one, but with no current player the deck comes back
    // unfiltered, even for a bot.
    const std::vector<Case> cases{
        {"the current human", human, nullptr, {"уборка", "ремонт", "стирка"}},
        {"the current bot", bot, nullptr, {"уборка", "готовка"}},
        {"a bot while a human is current", human, bot, {"уборка", "готовка"}},
        {"outside a party", nullptr, bot, {"уборка", "ремонт", "стирка", "готовка"}},
    };
    for (const Case& c : cases) {
        game->SeatAsCurrent(c.current);
        EXPECT_EQ(Ids(CardDraws(*deck).GetAllowedDeck(CardCategory::Routine, c.given)), c.ids) << c.name;
    }
    // A category missing from the database gives an empty deck, not an error.
    EXPECT_TRUE(CardDraws(*deck).GetAllowedDeck(CardCategory::Dream, human).empty());
}

TEST_F(CardDrawsTest, ARandomCardOfACategoryIsOneOfTheAllowedDeck) {
    game->SeatAsCurrent(human);
    for (int i = 0; i < 50; ++i) {
        // The bot is passed in while the human is current, so a card that the human alone may get
        // would show that the wrong player was used for filtering.
        const std::shared_ptr<Card> drawn = CardDraws(*deck).GetRandomCardInCategory(CardCategory::Routine, bot);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn == deck->GetCardByID("уборка") || drawn == deck->GetCardByID("готовка")) << drawn->id();
    }
    // Null is returned here, unlike the prepared cards of a turn, so callers of this draw must
    // check for it.
    EXPECT_EQ(CardDraws(*deck).GetRandomCardInCategory(CardCategory::Dream, nullptr), nullptr);
}

TEST_F(CardDrawsTest, TheEmptyCardIsANewPlaceholderWithItsOwnTexts) {
    // The card takes its texts from the localization, which must be loaded before the card is
    // made.
    Localization::LoadLocalization();
    const std::shared_ptr<Card> card = CardsDeck::GetEmptyCard();
    EXPECT_EQ(card->category, CardCategory::Other);
    EXPECT_EQ(card->id(), "id0");
    EXPECT_EQ(card->duration, 0);
    EXPECT_EQ(card->chance, 1);
    EXPECT_EQ(card->GetTitleDict(), Localization::DictionaryForKey("emptyCardTitle"));
    EXPECT_EQ(card->GetDescriptionDict(), Localization::DictionaryForKey("emptyCardDescription"));
    for (const auto& [language, text] : card->GetTitleDict())
        EXPECT_NE(text.front(), '#') << language;
    // Two calls give two objects, so a change to one placeholder does not reach another.
    EXPECT_NE(CardsDeck::GetEmptyCard(), card);
}

}  // namespace
