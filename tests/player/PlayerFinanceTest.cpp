/*
 * Exercises the player's money operations: loans, deposits, share sales and market lots. Each test
 * starts from a character with 50000 in cash and an emptied action queue, performs an operation
 * and compares cash, the card left in the matching set and sometimes the queued actions. Prices of
 * things owned are negative, so a card priced -10000 is worth 10000. Tests that need several
 * independent starting states rebuild the whole scene between them.
 */
#include "PlayerFixture.h"
#include "ScopedValue.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/LogManager.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <limits>

#include <string>
#include <vector>

namespace {

constexpr const char* kDatabase = R"({
    "Dream": {"яхта": {"title": {"ru": "Яхта", "en": "Yacht"}}}
})";

class PlayerFinanceTest : public PlayerFixture {
protected:
    // The order matters: the base creates the game and player, the character setup gives the cash,
    // and the queue is cleared last so that Queued() shows just what a test itself caused.
    void SetUp() override {
        PlayerFixture::SetUp();
        SetUpFromCharacter(kDatabase, {}, 50000);
        game->SeatAsCurrent(player);
        Scene::current().createObject("Log")->addComponent<LogManager>();
        game->actionsQueue.clear();
    }
    // Replaces the scene and with it game and player, so cards and pointers obtained earlier must
    // not be used afterwards.
    void FreshParty() {
        Scene::resetCurrent();
        SetUp();
    }
    // An owned job paying that much a month.
    void Earning(int32_t income) {
        Give(CardCategory::Work, "инженер", income);
        // Refreshes the player's figures after the job was put straight into its set.
        player->UpdateBalance();
    }
    // Reads the first loan without checking for one, so a loan must be held when this is called.
    std::shared_ptr<Card> OwnedLoan() const { return *player->decks[CategoryIndex(CardCategory::Loan)].begin(); }
};

using Q = QueueItemType;

TEST_F(PlayerFinanceTest, TheLargestAffordableLoanNeedsACashFlowAboveItsPayment) {
    Earning(0);
    EXPECT_LE(player->cashflow(), 0);
    EXPECT_EQ(player->MaxAllowedLoanForCard(nullptr, 0), 0);

    FreshParty();
    Earning(1000000);
    // With ample income the payment no longer limits the loan, so the general maximum does.
    EXPECT_EQ(player->MaxAllowedLoanForCard(nullptr, 0), SettingsManager::loanSumMax);

    // A payment just below the cash flow: the step after the one allowed costs more than it.
    FreshParty();
    Earning(20000);
    const int32_t allowed = player->MaxAllowedLoanForCard(nullptr, 1);
    ASSERT_GT(allowed, 0);
    // Monthly principal plus interest, each rounded up. For 120000 that is 10000 and about 1100.
    // The 0.11 equals the 0.2 x 0.55 used when a partly repaid loan is spread, not the full 0.2
    // charged on a new loan.
    const auto payment = [](int32_t sum) {
        return Helpers::MoneyCeil(static_cast<float>(sum) / 12.0f, 1.0f) +
               Helpers::MoneyCeil(0.11f * static_cast<float>(sum) / 12.0f, 1.0f);
    };
    const auto steps =
        Helpers::MoneySteps(SettingsManager::loanSumMin, SettingsManager::loanSumMax, SettingsManager::loanRoundFactor);
    // Finds the first step strictly above the allowed sum, which relies on the steps being in
    // ascending order.
    const auto next = std::upper_bound(steps.begin(), steps.end(), allowed);
    EXPECT_LT(payment(allowed), player->cashflow());
    // An assertion that stops the test, since the next line dereferences the iterator.
    ASSERT_NE(next, steps.end());
    // A payment equal to the cash flow is already too much, hence "at least" here and "less than"
    // for the allowed sum.
    EXPECT_GE(payment(*next), player->cashflow());
}

TEST_F(PlayerFinanceTest, TheLeastLoanCoversTheCardsCost) {
    auto cafe = MakeCard(CardCategory::BusinessSmall, "кафе", 0, 0, -80000);
    cafe->loanSumMin = 10000;
    cafe->setLoanSumMax(100000);
    // Cash 50000: the first step of at least 30000.
    EXPECT_EQ(player->MinAllowedLoanForCard(cafe.get(), 0), 30000);
    cafe->setPrice(-500000);
    // The shortfall is 500000 - 50000 = 450000 and the answer is 500000. The card's own loan
    // maximum of 100000 does not cap it.
    EXPECT_EQ(player->MinAllowedLoanForCard(cafe.get(), 0), 500000);
    EXPECT_EQ(player->MinAllowedLoanForCard(nullptr, 0), SettingsManager::loanSumMin);

    // The income is needed before asking whether a loan can be taken; after that, setting the
    // card's loan maximum to 0 is enough to rule it out.
    Earning(1000000);
    cafe->setPrice(-80000);
    EXPECT_TRUE(player->canTakeLoanForCard(*cafe));
    cafe->setLoanSumMax(0);
    EXPECT_FALSE(player->canTakeLoanForCard(*cafe));
}

TEST_F(PlayerFinanceTest, ALoanPaysOutAndChargesTheRawRateOnTheWholeSum) {
    const int64_t cash = player->money();
    const auto loan = player->TakeLoanMonths(120000, 12, nullptr);
    ASSERT_NE(loan, nullptr);
    // 120000 over 12 months is 10000 of principal, and 20 % a year of the whole sum is 24000, or
    // 2000 a month. Together they make the income of -12000.
    EXPECT_EQ(loan->loanMonthlyMain, 10000);
    EXPECT_EQ(loan->loanMonthlyPercent, 2000);
    EXPECT_EQ(loan->RealIncome(), -12000);
    EXPECT_EQ(loan->price(), -120000);
    // rfind with position 0 matches at the start alone, so this tests the prefix and leaves the
    // rest of the id open.
    EXPECT_EQ(loan->id().rfind("@loan_common#", 0), 0u);
    EXPECT_EQ(player->money(), cash + 120000);
    // The returned card and the one in the player's set are different objects with the same id, so
    // later changes must go through the owned one.
    EXPECT_NE(OwnedLoan(), loan);
    EXPECT_EQ(OwnedLoan()->id(), loan->id());
    EXPECT_EQ(Queued(), (std::vector<std::optional<Q>>{Q::BookkeeperTaking}));

    const auto cafe = MakeCard(CardCategory::BusinessSmall, "кафе");
    // A card's own rate replaces the common one: 120000 x 0.3 / 12 = 3000. The loan's targets hold
    // the card's id, which ties the two together.
    cafe->loanPercent = 0.3f;
    const auto tied = player->TakeLoanMonths(120000, 12, cafe.get());
    EXPECT_EQ(tied->targets(), "кафе");
    EXPECT_EQ(tied->loanMonthlyPercent, 3000);
    EXPECT_TRUE(player->HasLoanForCard(cafe.get()));
}

TEST_F(PlayerFinanceTest, BorrowedMoneyDoesNotCountTowardsTheWealthWin) {
    // Cash 50000 and a business worth 900000: 50000 short of the goal.
    ScopedValue goal(SettingsManager::totalMoneyForWin, 1000000);
    Give(CardCategory::BusinessSmall, "кафе", 0, 0, -900000);
    player->UpdateBalance();
    ASSERT_EQ(player->active, 900000);
    player->TakeLoanMonths(120000, 12, nullptr);
    // 50000 + 120000 in cash plus 900000 of assets passes the goal, yet without the borrowed
    // 120000 only 950000 counts.
    EXPECT_EQ(player->money() + player->active, 1070000);
    EXPECT_FALSE(player->isWinnerMoney());
    // Once it is repaid, money earned on top reaches the goal.
    player->CloseLoan(OwnedLoan(), 12);
    // Repaying leaves 50000, so this brings the wealth to 100000 + 900000 = 1000000; exactly
    // reaching the goal wins.
    player->MoneyOpValue(50000);
    EXPECT_TRUE(player->isWinnerMoney());
}

TEST_F(PlayerFinanceTest, ALoanOfNothingIsRefusedAndNotCounted) {
    Debug::Capture diagnostics;
    EXPECT_EQ(player->TakeLoan(0, 1, nullptr), nullptr);
    EXPECT_EQ(player->TakeLoanMonths(1000, 0, nullptr), nullptr);
    // TakeLoan counts in years and TakeLoanMonths in months, so one year appears in the log as 12.
    EXPECT_TRUE(diagnostics.contains("TakeLoan error: sum=0 months=12 card=null bot=False"));
    EXPECT_EQ(player->LoanCounter, 0);
    EXPECT_EQ(player->money(), 50000);

    // Eleven attempts leave the counter at 10, its upper limit, and closing one loan brings it
    // down to 9.
    for (int i = 0; i < 11; ++i)
        player->TakeLoan(10000, 1, nullptr);
    EXPECT_EQ(player->LoanCounter, 10);
    player->CloseLoan(OwnedLoan(), OwnedLoan()->duration);
    EXPECT_EQ(player->LoanCounter, 9);
}

TEST_F(PlayerFinanceTest, RepayingAllMonthsClosesTheLoanAndFewerSpreadTheRest) {
    player->TakeLoanMonths(120000, 12, nullptr);
    const int64_t cash = player->money();
    player->CloseLoan(OwnedLoan(), 12);
    // Early repayment costs the principal of the months repaid, 12 x 10000, with no interest on
    // top.
    EXPECT_EQ(player->money(), cash - 120000);
    EXPECT_TRUE(player->decks[CategoryIndex(CardCategory::Loan)].empty());

    player->TakeLoanMonths(120000, 12, nullptr);
    const int64_t before = player->money();
    player->CloseLoan(OwnedLoan(), 4);
    EXPECT_EQ(player->money(), before - 40000);
    // Read again after the call, so the checks see the loan now in the set.
    const auto spread = OwnedLoan();
    // The rest of 80000 raised by 1 + 0.2 x 0.55 x 12 / 12 = 1.11 over the twelve months.
    EXPECT_EQ(spread->RealIncome(), -7400);
    // 80000 / 12 is about 6667, rounded up to 6670. The interest field keeps its old 2000, so
    // after spreading, the income is no longer minus the sum of the two fields.
    EXPECT_EQ(spread->loanMonthlyMain, 6670);
    EXPECT_EQ(spread->duration, 12);
    EXPECT_EQ(spread->loanMonthlyPercent, 2000);
}

TEST_F(PlayerFinanceTest, RepayingMoreMonthsThanAreLeftIsRefused) {
    player->TakeLoanMonths(120000, 12, nullptr);
    const int64_t cash = player->money();
    // Both ends of the range are tried: one month more than the 12 left, and none. Neither may
    // touch the cash or the duration.
    player->CloseLoan(OwnedLoan(), 13);
    player->CloseLoan(OwnedLoan(), 0);
    EXPECT_EQ(player->money(), cash);
    EXPECT_EQ(OwnedLoan()->duration, 12);
}

TEST_F(PlayerFinanceTest, ALongDepositClosedEarlyReturnsItsPrincipal) {
    player->OpenLongDeposit(20000);
    EXPECT_EQ(player->money(), 30000);
    // This shared pointer keeps the card alive while CloseLongDeposit takes it out of the set.
    const auto deposit = *player->decks[CategoryIndex(CardCategory::Deposit)].begin();
    EXPECT_EQ(deposit->price(), -20000);
    EXPECT_EQ(deposit->duration, 12);
    EXPECT_FLOAT_EQ(deposit->loanPercent, SettingsManager::depositLongPercent);
    player->CloseLongDeposit(*deposit);
    EXPECT_EQ(player->money(), 50000);
    EXPECT_TRUE(player->decks[CategoryIndex(CardCategory::Deposit)].empty());
}

TEST_F(PlayerFinanceTest, TheShortDepositIsBookedWhenOpenedAndChangedInPlaceAfter) {
    ASSERT_TRUE(player->ShortDepositOperation(1000));
    const auto deposit = player->FindCard("@deposit_short");
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->price(), -1000);
    EXPECT_EQ(Queued(), (std::vector<std::optional<Q>>{Q::BookkeeperTaking}));

    ASSERT_TRUE(player->ShortDepositOperation(23000));
    // Topping up keeps the same card object, and the queue still holds the single entry from the
    // opening.
    EXPECT_EQ(player->FindCard("@deposit_short"), deposit);
    EXPECT_EQ(deposit->price(), -24000);
    // 2.75 % a year of 24000, a month's worth rounded down.
    EXPECT_EQ(deposit->RealIncome(), 55);
    EXPECT_EQ(game->actionsQueue.size(), 1u);
    EXPECT_EQ(player->money(), 26000);

    // Withdrawing the full 24000 removes the card, so no deposit of zero remains.
    ASSERT_TRUE(player->ShortDepositOperation(-24000));
    EXPECT_EQ(player->FindCard("@deposit_short"), nullptr);
    EXPECT_EQ(player->money(), 50000);
}

TEST_F(PlayerFinanceTest, ShortDepositOperationsThatCannotBeDoneChangeNothing) {
    EXPECT_FALSE(player->ShortDepositOperation(0));
    EXPECT_FALSE(player->ShortDepositOperation(-100));
    ASSERT_TRUE(player->ShortDepositOperation(1000));
    EXPECT_FALSE(player->ShortDepositOperation(-1001));
    // With 2^40 in cash the next refusal cannot be for lack of money: 1000 plus the largest
    // int32_t no longer fits the price.
    player->moneyOp(int64_t{1} << 40, false);
    EXPECT_FALSE(player->ShortDepositOperation(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(player->FindCard("@deposit_short")->price(), -1000);
}

TEST_F(PlayerFinanceTest, SharesSellAtTheirPriceLongOrShort) {
    struct Case {
        const char* name;
        bool shortPosition;
        int32_t count;
        bool sold;
        int64_t gain;
        int32_t left;  // 0: the card is gone
    };
    const Case cases[] = {
        {"all of a long position", false, 10, true, 500, 0},
        {"part of one", false, 4, true, 200, 6},
        {"a short position pays what the price rose", true, 10, true, -100, 0},
        {"none", false, 0, false, 0, 10},
        {"more than held", false, 11, false, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshParty();
        const auto stock = MakeCard(CardCategory::Stock, "газ#AB12CD34");
        stock->setPrice(-40);
        stock->setPrice(-40);
        stock->setPrice(-50);
        stock->stockCount = 10;
        stock->shortPosition = c.shortPosition;
        Own(stock);
        const int64_t cash = player->money();
        EXPECT_EQ(player->SellStock(*stock, c.count), c.sold);
        EXPECT_EQ(player->money() - cash, c.gain);
        EXPECT_EQ(player->HasCard(stock->id()), c.left > 0);
        if (c.left > 0) {
            EXPECT_EQ(stock->stockCount, c.left);
        }
    }
}

TEST_F(PlayerFinanceTest, AGoodAssetSaleCheersTheSellerUnlessDepressed) {
    struct Case {
        int32_t price;
        bool depressed;
        int32_t mood;
    };
    const Case cases[] = {
        {8000, false, 50 + SettingsManager::moodSale},
        {7999, false, 50},
        {9000, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        FreshParty();
        if (c.depressed)
            player->variables["депрессия"] = 1;
        player->setMood(50);
        const auto flat = Give(CardCategory::Other, "гараж", 0, 0, -10000);
        auto lot = std::make_shared<MarketLot>(flat, player, c.price, -1);
        player->AddLotToMarket(lot);
        player->SellLot(lot);
        EXPECT_EQ(player->money(), 50000 + c.price);
        EXPECT_EQ(player->mood(), c.mood);
        EXPECT_FALSE(player->HasCard("гараж"));
        EXPECT_TRUE(player->lots.empty());
    }
}

TEST_F(PlayerFinanceTest, AnOpportunityCostsItsValuePlusTheMarkUpAndPaysTheSellerTheMarkUp) {
    Player* buyer = NewPlayer("Buyer");
    buyer->MoneyOpValue(100000);
    // Made but not given to the seller: an opportunity is offered without being owned, unlike the
    // garage above, whose whole price goes to the seller.
    const auto offer = MakeCard(CardCategory::BusinessSmall, "кафе", 0, 0, -30000);
    auto lot = std::make_shared<MarketLot>(offer, player, 2000, 3);
    player->AddLotToMarket(lot);

    // Buying and selling are two separate steps. BuyLot charges 30000 + 2000, gives the buyer a
    // copy and marks the lot as in transit; the seller's 2000 arrives with SellLot, which also
    // removes the lot.
    buyer->BuyLot(lot);
    EXPECT_TRUE(lot->onTransit);
    EXPECT_EQ(buyer->money(), 100000 - 32000);
    ASSERT_TRUE(buyer->HasCard("кафе"));
    EXPECT_NE(buyer->FindCard("кафе"), offer);

    player->SellLot(lot);
    EXPECT_EQ(player->money(), 50000 + 2000);
    EXPECT_TRUE(player->lots.empty());
    EXPECT_FALSE(player->HasCard("кафе"));
}

}  // namespace
