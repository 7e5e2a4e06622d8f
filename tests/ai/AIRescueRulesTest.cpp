/*
 * Exercises a bot's way out of debt and its choice of child names. The rescue tests hand the
 * player cards, set the cash and call SellSomething, which makes one attempt and returns the name
 * of the step that worked or "false", or FailureSales, which goes on selling until the money is
 * back, nothing sells or a bound is reached. The name tests write a temporary JSON list first and
 * then ask the same AI object for names.
 */
#include "AIFixture.h"

#include "../config/TemporaryResources.h"
#include "utils/RandomNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class AIRescueRulesTest : public AIFixture {
protected:
    std::shared_ptr<Card> Saleable(CardCategory category, const std::string& id, int32_t price) {
        auto card = Give(category, id, 0, 0, price);
        card->canBeSaled = true;
        return card;
    }
    std::shared_ptr<Card> Stock(const std::string& id, int32_t shares) {
        auto card = Give(CardCategory::Stock, id, 0, 0, -100);
        card->stockCount = shares;
        return card;
    }
};

TEST_F(AIRescueRulesTest, ShortDepositReturnsWholeBeforeAnythingElseIsSold) {
    Stock("газпром", 10);
    ASSERT_TRUE(player->ShortDepositOperation(50000));
    // Cash sets the balance outright, so -20000 plus the returned 50000 gives the 30000 expected
    // below. The stock is a rival source of money and has to survive, because one call ends with
    // the first step that works.
    Cash(-20000);
    EXPECT_EQ(ai->SellSomething(*player), "ShortDepositOperation");
    EXPECT_EQ(player->money(), 30000);
    EXPECT_TRUE(player->decks[CategoryIndex(CardCategory::Deposit)].empty());
    EXPECT_FALSE(player->decks[CategoryIndex(CardCategory::Stock)].empty());
}

TEST_F(AIRescueRulesTest, StockStepSellsTheFirstStockWithSharesNeverTheDividendLift) {
    // The lift enters the stock deck ahead of the real stock, so a step that took the first card
    // regardless would be caught. Ten shares at 100 turn -500 into 500, and the second attempt,
    // with just the lift left, returns "false".
    auto lift = Give(CardCategory::Stock, "delayedStockFactor");
    auto held = Stock("газпром", 10);
    Cash(-500);
    EXPECT_EQ(ai->SellSomething(*player), "SellStock");
    EXPECT_EQ(player->money(), 500);
    EXPECT_TRUE(player->HasCard(lift->id()));
    EXPECT_FALSE(player->HasCard(held->id()));
    EXPECT_EQ(ai->SellSomething(*player), "false");
}

TEST_F(AIRescueRulesTest, StepsComeInTheirOrder) {
    // The cards are given in the reverse of the expected order of sale, so the result has to come
    // from the order of the steps, not from the order of receipt.
    Saleable(CardCategory::RealtyBig, "вилла", -1000);
    Saleable(CardCategory::BusinessMedium, "завод", -1000);
    Saleable(CardCategory::Routine, "велосипед", -100);
    Cash(-1000000);
    EXPECT_EQ(ai->SellSomething(*player), "SellLot(routine)");
    EXPECT_EQ(ai->SellSomething(*player), "SellLot(businessM)");
    EXPECT_EQ(ai->SellSomething(*player), "SellLot(realtyB)");
    EXPECT_EQ(ai->SellSomething(*player), "false");
}

TEST_F(AIRescueRulesTest, LoanIsTakenWhenTheCashFlowCarriesIt) {
    Cash(-1000);
    Figures(100000, 0, 0);
    EXPECT_EQ(ai->SellSomething(*player), "TakeLoan");
    EXPECT_GT(player->money(), 0);
}

TEST_F(AIRescueRulesTest, NothingToSellMeansOneAttemptAndTheBotStaysInDebt) {
    Cash(-100);
    ai->FailureSales(*player);
    EXPECT_EQ(player->money(), -100);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "AI(Бот) : Нет денег : Отчаянно пытаемся что-то провернуть <b>(</b>\n\t" +
                             NoteOf("Что-то удалось: false, player.money = -100") + "\n<b>)</b>");
}

TEST_F(AIRescueRulesTest, RescueStopsAfterABoundedNumberOfSales) {
    // Cards priced 0 bring in nothing, so the cash stays at -1000 and the bound alone can end the
    // loop, leaving exactly the 50 surplus cards.
    for (int i = 0; i < AIManager::kMaxRescueSales + 50; ++i)
        Saleable(CardCategory::Routine, "хлам" + std::to_string(i), 0);
    Cash(-1000);
    ai->FailureSales(*player);
    EXPECT_EQ(player->decks[CategoryIndex(CardCategory::Routine)].size(), 50u);
}

TEST_F(AIRescueRulesTest, RescueEndsOnceTheCashIsBack) {
    Saleable(CardCategory::Routine, "велосипед", -5000);
    Saleable(CardCategory::Routine, "лодка", -5000);
    Cash(-100);
    ai->FailureSales(*player);
    EXPECT_GE(player->money(), 0);
    EXPECT_EQ(player->decks[CategoryIndex(CardCategory::Routine)].size(), 1u);
}

class ChildNamesTest : public AIFixture {
protected:
    void Names(const std::string& ru) {
        resources.write("Database/randomChildNames.json", R"({"namesRu": )" + ru + R"(, "namesEn": ["Ann"]})");
    }
    TemporaryResources resources;
};

TEST_F(ChildNamesTest, OneNameListGivesThatName) {
    Names(R"(["Маша"])");
    EXPECT_EQ(ai->GetChildNames(1), std::vector<std::string>{"Маша"});
    EXPECT_TRUE(ai->GetChildNames(0).empty());
}

TEST_F(ChildNamesTest, EveryNameCanBeDrawnAndNoneTwice) {
    Names(R"(["А", "Б", "В"])");
    std::set<std::string> firsts;
    // Three names that form the full set of three cannot contain a repeat. Collecting the front
    // name over 30 seeds shows that each entry can also come first.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        const std::vector<std::string> names = ai->GetChildNames(3);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"А", "Б", "В"}));
        firsts.insert(names.front());
    }
    EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(ChildNamesTest, MoreNamesThanTheListHoldsRepeatFromItsStart) {
    Names(R"(["А", "Б", "В"])");
    const std::vector<std::string> names = ai->GetChildNames(5);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 3), (std::set<std::string>{"А", "Б", "В"}));
    // Beyond the list's length the names follow the file's order, not the drawn one: index 3 wraps
    // to entry 0 and index 4 to entry 1.
    EXPECT_EQ(names[3], "А");
    EXPECT_EQ(names[4], "Б");
}

TEST_F(ChildNamesTest, MissingListGivesNoNames) {
    // Names is not called here, so the list file was never written. The Parse lines show that a
    // non-list counts as empty and that a non-string element is dropped while its neighbours stay.
    EXPECT_TRUE(ai->GetChildNames(2).empty());
    EXPECT_TRUE(RandomNames::Parse(R"({"namesRu": "не список"})")->ForLanguage("ru").empty());
    EXPECT_EQ(RandomNames::Parse(R"({"namesRu": ["А"], "namesEn": ["Ann", 5]})")->ForLanguage("en"),
              std::vector<std::string>{"Ann"});
}

}  // namespace
