/*
 * Checks whether the computer opponent takes or declines an offered card, and what it does when
 * cash is short. The general chain tests declinability, danger, time, gain and cash in turn, then
 * leaves income and flags to a weighted draw. Businesses and realty can go on to a loan plan, and
 * a business whose loan is declined may be listed for sale as an opportunity. As in the choice
 * tests, expected draws are made first with the same seed, and the trace text shows which step
 * decided.
 */
#include "AIFixture.h"

#include "config/SettingsManager.h"
#include "player/Marketplace.h"
#include "utils/Helpers.h"

#include <gtest/gtest.h>

namespace {

class AIOfferRulesTest : public AIFixture {
protected:
    // A declinable offer bots may be given.
    static std::shared_ptr<Card> Offer(CardCategory category, int32_t price, int32_t income = 0, int32_t time = 0) {
        auto card = MakeCard(category, "предложение", income, time, price);
        card->reject = true;
        card->botRate = 1;
        return card;
    }
    // A business the bot cannot pay in cash, with a bank loan of up to a million over 1 to 3 years.
    static std::shared_ptr<Card> FinancedBusiness(int32_t price) {
        auto card = Offer(CardCategory::BusinessSmall, price, 20000);
        card->setLoanSumMax(1000000);
        card->loanSumMin = 0;
        card->loanYearsMin = 1;
        card->loanYearsMax = 3;
        card->loanPercent = 0.2f;
        return card;
    }
    std::shared_ptr<Card> OwnedLoan() const {
        const CardSet& loans = player->decks[CategoryIndex(CardCategory::Loan)];
        return loans.empty() ? nullptr : *loans.begin();
    }
};

struct ChainCase {
    const char* name;
    int32_t price;
    int32_t income;
    int32_t cardTime;
    bool reject;
    float botRate;
    int64_t cash;
    int32_t playerTime;
    bool taken;
    int draws;
};

// Each row is settled by an earlier step than the random ones, so no draw is expected. Order
// matters: a card that cannot be declined is taken even with no cash, and a dangerous one is
// refused even though it pays 1,000. A card needing 30 of time is refused with 20 free, before its
// price of 10 is weighed against the 1,000 in cash.
TEST_F(AIOfferRulesTest, GeneralChainDecidesAtTheFirstStepThatApplies) {
    const ChainCase cases[] = {
        {"not declinable though unaffordable", -500000, 0, -100, false, 1, 0, 0, true, 0},
        {"dangerous though paying", 1000, 0, 0, true, 0, 0, 0, false, 0},
        {"short of time", -10, 0, -30, true, 1, 1000, 20, false, 0},
        {"time 0 passes whatever the free time", 1000, 0, 0, true, 1, 0, -500, true, 0},
        {"gain", 1, 0, 0, true, 1, 0, 0, true, 0},
        {"price 0 and cash 0 is not enough", 0, 0, 0, true, 1, 0, 0, false, 0},
        {"cash equal to the cost is not enough", -100000, 0, 0, true, 1, 100000, 0, false, 0},
        {"nothing else applies", -100000, 0, 0, true, 1, 120000, 0, false, 0},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // DrawsSinceSeed counts from seed 1, so no other seed would do here.
        Random::Seed(1);
        auto card = MakeCard(CardCategory::Routine, "карта", c.income, c.cardTime, c.price);
        card->reject = c.reject;
        card->botRate = c.botRate;
        Cash(c.cash);
        player->time = c.playerTime;
        EXPECT_EQ(ai->TakeOrRejectCard(*card, *player), c.taken);
        EXPECT_EQ(DrawsSinceSeed(), c.draws);
    }
}

TEST_F(AIOfferRulesTest, HeadroomOfFifteenPercentPassesTheCashStep) {
    // The cash step asks for the price plus 15 percent: 100,000 * 1.15 is 115,000, which 120,000
    // exceeds, so the chain goes on. The card is still declined later, as it brings neither income
    // nor flags.
    Cash(120000);
    ai->TakeOrRejectCard(*Offer(CardCategory::Routine, -100000), *player);
    EXPECT_TRUE(
        Traced(Minus("3. Если недостаточно денег для приобретения: количество наличных(120000) <= требуемой суммы * "
                     "1.15 (-115000)") +
               "\n\t\t" + Then("продолжаем перебор")));
}

TEST_F(AIOfferRulesTest, IncomeAndGivesDecideByTheirOwnDraw) {
    struct Case {
        const char* name;
        int32_t income;
        int32_t delayedIncome;
        std::string give;
        float likelihood;
        std::string yes;
        std::string no;
    };
    // Income is drawn at 80 percent and flags at 65. A card with no income of its own is judged by
    // its first delayed event, here 7,000.
    const Case cases[] = {
        {"own income", 5000, 0, "", 0.8f, "80%, берём карточку", "20%, отказ"},
        {"income of the first delayed event", 0, 7000, "", 0.8f, "80%, берём карточку", "20%, отказ"},
        {"gives", 0, 0, "навык", 0.65f, "65%, берём карточку", "35%, отказ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            // Clearing the traces ties the text found below to this seed and not to an earlier
            // one.
            traces.clear();
            auto card = Offer(CardCategory::Routine, -100, c.income);
            if (c.delayedIncome != 0) {
                DelayedEvent event;
                event.income = c.delayedIncome;
                card->delayed.push_back(event);
            }
            card->setGive(c.give);
            // An accepted offer may change the balance, so the cash is set anew for each seed.
            Cash(1000000);
            Random::Seed(seed);
            const bool expected = Helpers::RandomBool(c.likelihood);
            Random::Seed(seed);
            EXPECT_EQ(ai->TakeOrRejectCard(*card, *player), expected);
            EXPECT_TRUE(Traced(Then(expected ? c.yes : c.no)));
        }
    }
}

TEST_F(AIOfferRulesTest, AffordableLoanIsTakenForTheShortestTermWithinHalfTheCashFlow) {
    // The price of 500,000 less the 100,000 in cash leaves 400,000 to borrow, within the card's
    // limit of 1,000,000.
    Cash(100000);
    Figures(100000, 0, 0);
    auto card = FinancedBusiness(-500000);
    EXPECT_TRUE(ai->TakeOrRejectCard(*card, *player));
    const std::shared_ptr<Card> loan = OwnedLoan();
    ASSERT_TRUE(loan);
    // 400,000 over 12 months: 33,333 plus 3,670 interest stays within 50,000.
    EXPECT_EQ(loan->duration, 12);
    EXPECT_EQ(loan->targets(), card->id());
    // The borrowed 400,000 has been added to the 100,000 but the price is not yet paid: the
    // decision arranges the loan and leaves the purchase to its caller.
    EXPECT_EQ(player->money(), 500000);
    EXPECT_TRUE(
        Traced(Plus("Максимально доступная сумма займа (1000000) плюс деньги игрока (100000) больше либо равны цене "
                    "карточки (500000) (1100000 >= 500000)")));
    // The least possible payment is compared with half the flow first. Only when 14,870 fits under
    // 50,000 is a term chosen, and the shortest one that fits wins.
    EXPECT_TRUE(
        Traced(Plus("Минимальная выплата по ипотеке (14870) меньше половины текущего денежного потока (100000) "
                    "(14870 < 50000)")));
}

TEST_F(AIOfferRulesTest, DeclinedLoansListTheOfferAsAnOpportunityHalfOfTheTime) {
    struct Case {
        const char* name;
        int32_t cashflow;
        int32_t loanSumMin;
        int32_t loanSumMax;
        int32_t loanYearsMax;
    };
    // Each row blocks the loan in one way. In the first, half of the 20,000 flow is 10,000, under
    // the least payment of 14,870; in the second, 100,000 of loan and 100,000 of cash fall short
    // of 500,000; in the last, the smallest loan of 600,000 exceeds the largest of 500,000.
    const Case cases[] = {
        {"payments above half the cash flow", 20000, 0, 1000000, 3},
        {"out of reach", 100000, 0, 100000, 3},
        {"the card offers no loan", 100000, 0, 0, 3},
        {"no term", 100000, 0, 1000000, 0},
        {"least loan beyond the largest", 100000, 600000, 500000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int listed = 0;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            // A lot left from the previous seed would spoil the count and could keep the offer
            // from being listed again.
            player->lots.clear();
            Cash(100000);
            Figures(c.cashflow, 0, 0);
            auto card = FinancedBusiness(-500000);
            card->loanSumMin = c.loanSumMin;
            card->setLoanSumMax(c.loanSumMax);
            card->loanYearsMax = c.loanYearsMax;
            Random::Seed(seed);
            const bool expected = Helpers::RandomBool(0.5f);
            Random::Seed(seed);
            EXPECT_FALSE(ai->TakeOrRejectCard(*card, *player));
            EXPECT_FALSE(OwnedLoan());
            // This has to stop the test on a mismatch, since the lines below read the first lot.
            ASSERT_EQ(player->lots.size(), expected ? 1u : 0u);
            if (expected) {
                ++listed;
                EXPECT_EQ(player->lots[0]->price, 50000);
                EXPECT_EQ(player->lots[0]->lifetime, Marketplace::LifetimeForOpportunity(*card));
                EXPECT_EQ(player->lots[0]->seller, player->seat());
            }
        }
        // At least one of the eight seeds must list the offer, or the checks on the lot would
        // never have run.
        EXPECT_GT(listed, 0);
    }
}

TEST_F(AIOfferRulesTest, AnOfferAlreadyOnSaleIsNotListedAgainButTheDrawIsMade) {
    auto card = FinancedBusiness(-500000);
    // With no loan on offer the decision goes straight on to the sale listing, which is the step
    // under test.
    card->setLoanSumMax(0);
    player->lots.push_back(std::make_shared<MarketLot>(card->DeepCopy(), player, 100, 3));
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Cash(100000);
        Random::Seed(seed);
        Helpers::RandomBool(0.5f);
        // The value after one draw serves as a fingerprint: if the rule skipped its draw or made a
        // second one, the next number would differ.
        const uint32_t after = Random::NextUInt();
        Random::Seed(seed);
        ai->TakeOrRejectCard(*card, *player);
        EXPECT_EQ(Random::NextUInt(), after);
        EXPECT_EQ(player->lots.size(), 1u);
    }
}

TEST_F(AIOfferRulesTest, RealtyWithMarginEqualToCashGoesToTheLoanPlan) {
    struct Case {
        int64_t cash;
        bool loanPlan;
    };
    // The purchase price of 100,000 plus 10 percent is 110,000. Cash equal to that still goes to
    // the loan plan, which ends in refusal here, and one unit more buys the realty outright.
    for (const Case& c : {Case{110000, true}, Case{110001, false}}) {
        SCOPED_TRACE(c.cash);
        traces.clear();
        Cash(c.cash);
        Figures(0, 0, 0);
        auto card = Offer(CardCategory::RealtySmall, 0);
        // A realty card's value follows the market index from its purchase price.
        card->basePrice = -100000;
        const bool taken = ai->TakeOrRejectCard(*card, *player);
        EXPECT_EQ(taken, !c.loanPlan);
        EXPECT_EQ(Traced(NoteOf("Расчёт займа")), c.loanPlan);
        EXPECT_TRUE(Traced(NoteOf("ЦЕНА* (110000) = требуемая цена (100000) + 10%")));
    }
}

TEST_F(AIOfferRulesTest, RealtyThatDoesNotFitTheTimeIsDeclined) {
    Cash(10000000);
    player->time = 10;
    auto card = Offer(CardCategory::RealtyBig, 0, 0, -11);
    // The price is tiny against the cash, so time alone decides: 10 is too little for 11, while
    // exactly 11 is enough.
    card->basePrice = -100;
    EXPECT_FALSE(ai->TakeOrRejectRealty(*card, *player));
    player->time = 11;
    EXPECT_TRUE(ai->TakeOrRejectRealty(*card, *player));
}

TEST_F(AIOfferRulesTest, WorkIsNeverTakenByABotThatQuitByHand) {
    auto job = Offer(CardCategory::Work, 0, 900000);
    EXPECT_TRUE(ai->TakeOrRejectCard(*job, *player));
    EXPECT_TRUE(Traced(Plus("Игрок не увольнялся сам с работы ранее (true) => берём карточку")));
    // This variable records that the player quit by hand, and it outweighs even an income of
    // 900,000.
    player->SetValueToVariableForKey(1, SettingsManager::kByeWork);
    EXPECT_FALSE(ai->TakeOrRejectCard(*job, *player));
    EXPECT_TRUE(Traced(Plus("Игрок уже самостоятельно увольнялся с работы (true) => не берём карточку")));
}

TEST_F(AIOfferRulesTest, StockCountBuysAShareOfTheCashOnlyOfTradedStocks) {
    struct Case {
        std::string id;
        int32_t price;
        int64_t cash;
        int32_t low;
        int32_t high;
    };
    // Gold at 1,000 with 1,000,000 in cash could buy 1,000 shares, and the expected 50 to 100 is 5
    // to 10 percent of that. A price of 0 gives a count of 0, and so does a company outside gold,
    // silver and the fund, however much cash there is.
    const Case cases[] = {
        {"золото", -1000, 1000000, 50, 100}, {"пиф", -1000, 0, 0, 0},           {"пиф", -1000, -1000000, -100, -50},
        {"серебро", 0, 1000000, 0, 0},       {"газпром", -1000, 1000000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Random::Seed(1);
        Cash(c.cash);
        const int32_t count = ai->StockCountForTaking(*MakeCard(CardCategory::Stock, c.id, 0, 0, c.price), *player);
        EXPECT_GE(count, c.low);
        EXPECT_LE(count, c.high);
        // The draw is made even when the count comes out as 0.
        EXPECT_EQ(DrawsSinceSeed(), 1);
    }
    EXPECT_TRUE(Traced(Plus("Если выпала любая другая компания")));
    EXPECT_TRUE(Traced(Plus("Если выпало Золото, Серебро или ПИФ (золото)")));
}

TEST_F(AIOfferRulesTest, SaleOpportunityPriceIsZeroOrAMarkUpOfTwoToTwentyPercent) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        const int32_t price =
            ai->PriceForSaleOpportunity(*MakeCard(CardCategory::BusinessSmall, "б", 0, 0, -100000), *player);
        // The result is the mark-up alone and not the full price: 2 to 20 percent of 100,000 is
        // 2,000 to 20,000.
        EXPECT_TRUE(price == 0 || (price >= 2000 && price <= 20000)) << price;
    }
}

}  // namespace

namespace {

TEST_F(AIOfferRulesTest, DangerousCardTraceNamesTheCardAndItsRefusal) {
    // Built without the Offer helper, which would set the bot rating to 1. The card is therefore
    // refused as dangerous, although its positive price would pay the bot 1,000.
    auto card = MakeCard(CardCategory::Routine, "казино", 0, 0, 1000);
    card->SetDescriptionDict(NewLanguageTexts({{"ru", "Игра"}, {"en", "Game"}}));
    card->reject = true;
    EXPECT_FALSE(ai->TakeOrRejectCard(*card, *player));
    ASSERT_EQ(traces.size(), 1u);
    // The whole text is compared, so the order of the steps is fixed too: the chain notes that the
    // card can be declined, then stops at the danger step with nothing after it.
    EXPECT_EQ(traces[0], "AI(Бот) : Предложена карточка <b>(</b>\n\t" + NoteOf("Routine: 'Игра'") + "\n\t" +
                             Plus("Возможно отказаться") + "\n\t" + Plus("Опасная карта, отказываюсь") + "\n<b>)</b>");
}

}  // namespace
