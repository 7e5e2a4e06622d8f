/*
 * Checks the decisions a bot takes in its monthly review and in three related choices: buying a
 * market lot, closing a loan and opening a long deposit. Each test builds a player state from
 * cards, cash and the income, expense and time figures, runs one decision and looks at the decks,
 * lots, money or returned value. Several decisions also consume random numbers, so tests reseed
 * Random and replay the same draws to predict the outcome, which ties them to the number and order
 * of draws.
 */
#include "AIFixture.h"

#include "market/StockManager.h"
#include "utils/Helpers.h"

#include <gtest/gtest.h>

namespace {

class AIReviewRulesTest : public AIFixture {
protected:
    bool Review() { return ai->TakeOrRejectMonth(*MakeCard(CardCategory::Month, "январь"), *player); }
    std::shared_ptr<Card> Business(CardCategory category, const std::string& id, int32_t income, int32_t price) {
        return Give(category, id, income, 0, price);
    }
    std::shared_ptr<Card> Realty(int32_t basePrice, int32_t price, int32_t income) {
        auto card = Give(CardCategory::RealtySmall, "квартира", income, 0, price);
        card->basePrice = basePrice;
        return card;
    }
    // Looks the card up by its pointer, so another card with the same id would not count as owned.
    bool Owned(const std::shared_ptr<Card>& card) const {
        return player->decks[CategoryIndex(card->category)].Contains(card.get());
    }
};

TEST_F(AIReviewRulesTest, JobIsQuitWhenTheRestPaysTheExpensesOrWhenRichAndBusy) {
    struct Case {
        const char* name;
        int32_t income;
        int32_t expense;
        int32_t time;
        int64_t cash;
        bool quits;
    };
    // The job pays 50000. In the first case 150000 - 50000 leaves 100000, enough for expenses of
    // 40000. In the other two nothing is left against 60000, so quitting rests on the 800000 in
    // cash together with fewer than 20 free hours.
    const Case cases[] = {
        {"the rest of the income pays the expenses", 150000, -40000, 100, 0, true},
        {"rich with 19 free hours", 50000, -60000, 19, 800000, true},
        {"rich with 20 free hours", 50000, -60000, 20, 800000, false},
    };
    for (const Case& c : cases) {
        // The review draws random numbers, so each case runs under four seeds to show that
        // quitting does not depend on them. The work deck is emptied each time because a kept job
        // would otherwise carry over.
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(c.name);
            player->decks[CategoryIndex(CardCategory::Work)].clear();
            auto work = Give(CardCategory::Work, "работа", 50000);
            Cash(c.cash);
            Figures(c.income, c.expense, c.time);
            Random::Seed(seed);
            EXPECT_TRUE(Review());
            EXPECT_EQ(!Owned(work), c.quits);
        }
    }
}

TEST_F(AIReviewRulesTest, ReviewDrawsTenTimes) {
    Random::Seed(1);
    Review();
    // Pins the number of draws: one more or one fewer would shift every later random result for a
    // given seed.
    EXPECT_EQ(DrawsSinceSeed(), 10);
}

TEST_F(AIReviewRulesTest, StartedSmallBusinessIsListedAt110PercentOnce) {
    auto small = Business(CardCategory::BusinessSmall, "кафе", 10000, -100000);
    Cash(200000);
    Figures(10000, -50000, 100);
    Review();
    ASSERT_EQ(player->lots.size(), 1u);
    EXPECT_EQ(player->lots[0]->card, small);
    EXPECT_EQ(player->lots[0]->price, 110000);
    EXPECT_EQ(player->lots[0]->lifetime, -1);
    EXPECT_TRUE(Traced(NoteOf("цена продажи (110000) = 110% от цены бизнеса")));

    // The second review starts from the same figures with the lot still listed, and must not list
    // the business again.
    Figures(10000, -50000, 100);
    Review();
    EXPECT_EQ(player->lots.size(), 1u);
}

TEST_F(AIReviewRulesTest, SmallBusinessWaitingForItsStartIsNeverListed) {
    auto waiting = Business(CardCategory::BusinessSmall, "кафе", 0, -100000);
    StillInProcess(*waiting);
    Cash(200000);
    Figures(10000, -50000, -100);
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Random::Seed(seed);
        Review();
    }
    EXPECT_TRUE(player->lots.empty());
}

TEST_F(AIReviewRulesTest, RealtyIsSoldAtOnceWhenItsValueMovedMoreThanATenth) {
    struct Case {
        const char* name;
        int32_t basePrice;
        int32_t marketPercent;
        int32_t income;
        int32_t cashflow;
        bool sold;
    };
    // A gain is cashed in when the income is under two thirds of the cash flow: 5000 is below
    // 20000 for a flow of 30000, but above 4000 for a flow of 6000. A loss of 15 % needs no such
    // test. With a base price of 0 there is no change to measure, so the card stays.
    const Case cases[] = {
        {"lost 15 % whatever the cash flow", -100000, 85, 5000, 0, true},
        {"gained 20 %, income below two thirds of the cash flow", -100000, 120, 5000, 30000, true},
        {"gained 20 %, income above two thirds of the cash flow", -100000, 120, 5000, 6000, false},
        {"lost 5 %, rounded back to no change", -100000, 95, 5000, 30000, false},
        {"no purchase price", 0, 120, 5000, 30000, false},
    };
    StockManager* market = Scene::current().createObject("Stocks")->addComponent<StockManager>();
    market->realty = MakeCard(CardCategory::Stock, "недвижимость");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last history entry sets the current level: 85 after 100 values a flat bought for
        // 100000 at 85000. Sold from a balance of 1000 this gives the 86000 in the trace checked
        // after the loop.
        market->realty->stockHistory = {-100, -100, -c.marketPercent};
        for (CardCategory category : {CardCategory::RealtySmall, CardCategory::Work})
            player->decks[CategoryIndex(category)].clear();
        auto realty = Realty(c.basePrice, 0, c.income);
        // The value has to be read before Review, while the card is still held. Prices are stored
        // as negative costs, hence the sign change.
        const int64_t value = -int64_t{realty->price()};
        Cash(1000);
        Figures(c.cashflow, 0, 100);
        Review();
        EXPECT_EQ(!Owned(realty), c.sold);
        EXPECT_EQ(player->money(), c.sold ? 1000 + value : 1000);
    }
    EXPECT_TRUE(Traced(Plus("Карточка продана /1000/ => /86000/")));
}

TEST_F(AIReviewRulesTest, LotPurchaseNeedsAnAcceptableLotAndTheDraw) {
    Player* seller = NewPlayer("Seller");
    struct Case {
        const char* name;
        bool onTransit;
        bool own;
        int32_t price;
        int32_t cardTime;
        bool acceptable;
        int draws;
    };
    // The card costs 100000, so 20000 is the highest acceptable price, and the bot has 10 units of
    // time, so a card taking exactly 10 still passes. A lot in transit is turned down before any
    // draw; the other refusals still use both draws.
    const Case cases[] = {
        {"awaits settlement", true, false, 100, 0, false, 0},
        {"own lot", false, true, 100, 0, false, 2},
        {"above a fifth of the cost", false, false, 20001, 0, false, 2},
        {"a fifth of the cost", false, false, 20000, 0, true, 2},
        {"takes more time than the bot has", false, false, 100, -30, false, 2},
        {"takes all the time the bot has", false, false, 100, -10, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lot = std::make_shared<MarketLot>(MakeCard(CardCategory::BusinessSmall, "лот", 0, c.cardTime, -100000),
                                               c.own ? player : seller, c.price, -1);
        lot->onTransit = c.onTransit;
        Cash(1000000);
        player->time = 10;
        Random::Seed(1);
        Random::Range(0, 1);
        const bool draw = Random::Range(0, 2) == 1;
        // Replays the draws by hand: the first is discarded and the second must be 1 for a
        // purchase. Seeding again before the call makes the bot see the same sequence.
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            Random::Seed(seed);
            Random::Range(0, 1);
            const bool expected = c.acceptable && Random::Range(0, 2) == 1;
            Random::Seed(seed);
            EXPECT_EQ(ai->ChooseMarketLotForBuying({lot}, *player) == lot, expected);
        }
        Random::Seed(1);
        EXPECT_EQ(ai->ChooseMarketLotForBuying({lot}, *player) == lot, c.acceptable && draw);
        EXPECT_EQ(DrawsSinceSeed(), c.draws);
    }
}

TEST_F(AIReviewRulesTest, LoanIsRepaidOnlyWithMoreThanThreeTimesTheRemainingPayments) {
    auto loan = Give(CardCategory::Loan, "@loan_common#1");
    // Ten remaining payments of 1000 + 100 make 11000, and three times that is 33000. The limit is
    // strict: exactly 33000 refuses after a single draw, while 33001 lets a second, even draw
    // decide.
    loan->duration = 10;
    loan->loanMonthlyMain = 1000;
    loan->loanMonthlyPercent = 100;
    Cash(33000);
    Random::Seed(1);
    EXPECT_EQ(ai->ChooseLoanForClosing(*player), nullptr);
    EXPECT_EQ(DrawsSinceSeed(), 1);

    Cash(33001);
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Random::Seed(seed);
        Random::Range(0, 1);
        const bool expected = Helpers::RandomBool(0.5f);
        Random::Seed(seed);
        EXPECT_EQ(ai->ChooseLoanForClosing(*player) == loan, expected);
    }
}

TEST_F(AIReviewRulesTest, LongDepositSumIsATenthOfTheCashAboveTheLowEdge) {
    Cash(100000);
    EXPECT_EQ(ai->LongDepositOperation(*player), 0);
    // A tenth of 1234567 is 123456.7, which is then rounded like other money. The same cash gives
    // 0 once a deposit is held.
    Cash(1234567);
    EXPECT_EQ(ai->LongDepositOperation(*player), Helpers::MoneyRound(123456.7f, 1.0f));
    Give(CardCategory::Deposit, "вклад");
    EXPECT_EQ(ai->LongDepositOperation(*player), 0);
}

}  // namespace
