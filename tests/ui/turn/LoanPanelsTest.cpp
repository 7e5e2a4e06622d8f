/*
 * Drives the bank's loan panels with slider keys and button clicks, then checks the resulting
 * loans, money and tutorial marks. The tests cover a common loan, a loan for an offered card, the
 * tutorial's extra conditions and early repayment of loans already held. Anna's seat is set before
 * the bank opens, because the panels size their sliders from her cash, hours and cash flow. A
 * checkout or repayment that leaves the bank open rebuilds the tab, so values to compare are read
 * beforehand and rows are fetched again afterwards.
 */
#include "ui/turn/BankFixture.h"

#include "config/Localization.h"
#include "tutorial/TutorialManager.h"
#include "ui/HintBubble.h"
#include "ui/turn/EventView.h"
#include "ui/turn/LoanItemView.h"
#include "ui/turn/LoanNewView.h"

#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

namespace {

class LoanPanelsTest : public BankFixture {
protected:
    // Asks the bank on each call, so a call after a rebuild reaches the panel then in use. Don't
    // keep the reference across a checkout.
    LoanNewView& panel() const { return *bank().loanNewView(); }
    QString Caption(const char* key) const { return QString::fromStdString(Localization::StringForKey(key)); }
    // The common loan of up to ten years, opened by Anna with little cash and the cash flow given,
    // while the tutorial runs.
    TutorialManager* OpenBankInTheTutorial(int32_t cashflow) {
        // Set before the bank opens because the panel starts at the longest term. With 10 here,
        // three steps left on the years slider give the 7 years the tutorial asks for.
        SettingsManager::loanYearsMax = 10;
        TutorialManager::TutorialEnabled = true;
        Prepare(*anna, 10000, 100, cashflow);
        OpenBank();
        return TutorialManager::instance();
    }
    // Copies the deck, so the result is a snapshot that keeps its cards alive but doesn't follow
    // later loans. Call it again after each checkout.
    std::vector<std::shared_ptr<Card>> Loans(const Player& seat) const {
        std::vector<std::shared_ptr<Card>> loans;
        for (const auto& loan : seat.decks[CategoryIndex(CardCategory::Loan)])
            loans.push_back(loan);
        return loans;
    }
};

TEST_F(LoanPanelsTest, TheDefaultCommonLoanHas106StepsAndStartsAtTheLargestSumTheCashFlowCarries) {
    Prepare(*anna, 100000, 100, 5000);
    OpenBank();
    ASSERT_TRUE(Shown(bank().loanNewView(), bank()));
    EXPECT_EQ(panel().card, nullptr);
    EXPECT_EQ(panel().title()->text().toStdString(), Localization::StringForKey("bank_loanCommon"));
    const std::vector<int32_t>& steps = panel().steps;
    // The ladder has two step sizes: 10000 to 99000 by 1000 gives 90 steps (indices 0 to 89), and
    // 100000 to 250000 by 10000 gives 16 more (90 to 105). The slider holds an index into it,
    // hence its maximum of 105.
    ASSERT_EQ(steps.size(), 106u);
    EXPECT_EQ(steps.front(), 10000);
    EXPECT_EQ(steps[89], 99000);
    EXPECT_EQ(steps[90], 100000);
    EXPECT_EQ(steps.back(), 250000);
    EXPECT_EQ(panel().sumSlider()->maximum(), 105);
    EXPECT_EQ(panel().years(), SettingsManager::loanYearsMax);
    // The maximum depends on the term, so the map is keyed by years and has to be read with the
    // term the panel shows.
    EXPECT_EQ(panel().sumValue(), panel().maxAllowedSums.at(SettingsManager::loanYearsMax));
    EXPECT_TRUE(Pressable(panel().checkoutButton(), bank()));
    EXPECT_EQ(panel().checkoutButton()->text(), Caption("bank_loanSubmit"));
    EXPECT_EQ(panel().checkoutHint()->title, Localization::StringForKey(panel().checkoutTrue));

    // Past the largest allowed sum the checkout is refused.
    panel().sumSlider()->setFocus();
    Keys(panel().sumSlider(), Qt::Key_End);
    EXPECT_EQ(panel().sumValue(), 250000);
    // Guards the case itself: if the cash flow carried 250000, the refusal below would have no
    // cause.
    EXPECT_LT(panel().maxAllowedSums.at(panel().years()), 250000);
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());
    EXPECT_EQ(panel().checkoutButton()->text(), Caption("bank_loanRejected"));
    EXPECT_EQ(panel().checkoutHint()->title, Localization::StringForKey(panel().checkoutFalse));
}

TEST_F(LoanPanelsTest, WithNoCashFlowForAnyStepEveryMaximumIsZeroAndTheCheckoutStaysOff) {
    Prepare(*anna, 100000, 100, 0);
    OpenBank();
    for (const auto& [years, max] : panel().maxAllowedSums)
        EXPECT_EQ(max, 0) << years;
    // With no allowed sum to start from, the slider rests on the last step. Home then moves it to
    // the other end, so the refusal is checked at both the largest and the smallest sum.
    EXPECT_EQ(panel().sumValue(), 250000);
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());
    EXPECT_EQ(panel().checkoutButton()->text(), Caption("bank_loanRejected"));
    panel().sumSlider()->setFocus();
    Keys(panel().sumSlider(), Qt::Key_Home);
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());
}

TEST_F(LoanPanelsTest, ACardDearerThanTheMoneyStartsAtTheSmallestSumCoveringTheShortfall) {
    Prepare(*anna, 30000, 100, 200000);
    ui->ShowEvent(DatabaseCard("булочная"));
    StepSeconds(0.6);
    // The event view is passed as the place to return to. The offer on show there gives the panel
    // its card, where the common loan has a null one.
    ui->ShowBank(nullptr, ui->eventView);
    ASSERT_NE(panel().card, nullptr);
    EXPECT_EQ(panel().steps.back(), 100000);
    EXPECT_EQ(panel().years(), 5);
    // The 30000 in hand and 70000 borrowed make 100000, which is also the top of this panel's
    // ladder. One step less gives 99000 and falls short.
    EXPECT_EQ(panel().sumValue(), 70000);
    EXPECT_TRUE(panel().checkoutButton()->isEnabled());
    // One step below the shortfall is refused.
    panel().sumSlider()->setFocus();
    Keys(panel().sumSlider(), Qt::Key_Left);
    EXPECT_EQ(panel().sumValue(), 69000);
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());
}

TEST_F(LoanPanelsTest, ACardTakingMoreHoursThanAreFreeKeepsTheCheckoutOffWhateverTheSum) {
    // Differs from the previous case only in the free hours, 10 instead of 100, so money can't be
    // the reason for the refusal.
    Prepare(*anna, 30000, 10, 200000);
    ui->ShowEvent(DatabaseCard("булочная"));
    StepSeconds(0.6);
    ui->ShowBank(nullptr, ui->eventView);
    panel().sumSlider()->setFocus();
    // At 1000 a step, 30 presses cover the way from 70000 to 100000, so forty leave some to spare.
    // Presses at the end of the slider change nothing.
    for (int i = 0; i < 40; ++i) {
        Keys(panel().sumSlider(), Qt::Key_Right);
        EXPECT_FALSE(panel().checkoutButton()->isEnabled()) << panel().sumValue();
    }
}

TEST_F(LoanPanelsTest, TheCheckoutTakesTheLoanForTheOfferAndClosesTheBankBackToIt) {
    Prepare(*anna, 30000, 100, 200000);
    ui->ShowEvent(DatabaseCard("булочная"));
    StepSeconds(0.6);
    ui->ShowBank(nullptr, ui->eventView);
    StepSeconds(0.6);
    Click(panel().checkoutButton());
    const auto loans = Loans(*anna);
    ASSERT_EQ(loans.size(), 1u);
    EXPECT_EQ(loans.front()->targets(), "булочная");
    // Loans count in months: the 5 years the panel starts with for this card make 60.
    EXPECT_EQ(loans.front()->duration, 60);
    // The checkout only pays out the loan, 30000 + 70000. The card is still unbought, which is why
    // the offer has to come back on screen.
    EXPECT_EQ(anna->money(), 100000);
    EXPECT_FALSE(bank().isOn());
    EXPECT_TRUE(ui->eventView->isOn());
}

TEST_F(LoanPanelsTest, InTheTutorialASumAboveWhatSevenYearsAllowBringsTheSumMarkBack) {
    TutorialManager* tutorial = OpenBankInTheTutorial(2000);
    ASSERT_NE(tutorial, nullptr);
    panel().yearsSlider()->setFocus();
    Keys(panel().yearsSlider(), Qt::Key_Left, 3);
    ASSERT_EQ(panel().years(), 7);
    panel().sumSlider()->setFocus();
    Keys(panel().sumSlider(), Qt::Key_End);
    // The sum must really exceed the seven-year maximum, or the checkout would be on and the sum
    // mark would not be due. The loop below relies on that maximum being no lower than the first
    // step, where the slider stops.
    ASSERT_GT(panel().sumValue(), panel().maxAllowedSums.at(7));
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());
    EXPECT_TRUE(tutorial->_bankSumMarkShowed);
    // Down to what the term allows: the checkout and its mark.
    while (panel().sumValue() > panel().maxAllowedSums.at(7))
        Keys(panel().sumSlider(), Qt::Key_Left);
    // The tutorial also wants at least 50000, so the cash flow of 2000 has to allow that much over
    // seven years for the checkout to come on.
    ASSERT_GE(panel().sumValue(), 50000);
    EXPECT_TRUE(panel().checkoutButton()->isEnabled());
    EXPECT_TRUE(tutorial->_bankOkMarkShowed);
    tutorial->DisableTutorial();
}

TEST_F(LoanPanelsTest, InTheTutorialTheCheckoutNeedsFiftyThousandOverSevenYearsAndTheMarkFollowsThePlayer) {
    // A cash flow this large keeps affordability out of the case, leaving the tutorial's own
    // conditions to decide.
    TutorialManager* tutorial = OpenBankInTheTutorial(500000);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_GE(panel().sumValue(), 50000);
    EXPECT_EQ(panel().years(), 10);
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());
    EXPECT_TRUE(tutorial->_bankYearsMarkShowed);

    panel().sumSlider()->setFocus();
    Keys(panel().sumSlider(), Qt::Key_Home);
    EXPECT_EQ(panel().sumValue(), 10000);
    EXPECT_TRUE(tutorial->_bankSumMarkShowed);
    EXPECT_FALSE(tutorial->_bankYearsMarkShowed);
    // Forty steps of 1000 lead from 10000 to exactly 50000, the lowest sum accepted. The term is
    // still 10 years, so the mark moves on to the years slider.
    Keys(panel().sumSlider(), Qt::Key_Right, 40);
    EXPECT_EQ(panel().sumValue(), 50000);
    EXPECT_TRUE(tutorial->_bankYearsMarkShowed);
    EXPECT_FALSE(tutorial->_bankSumMarkShowed);
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());

    panel().yearsSlider()->setFocus();
    Keys(panel().yearsSlider(), Qt::Key_Left, 3);
    EXPECT_EQ(panel().years(), 7);
    EXPECT_TRUE(panel().checkoutButton()->isEnabled());
    EXPECT_TRUE(tutorial->_bankOkMarkShowed);
    EXPECT_FALSE(tutorial->_bankYearsMarkShowed);

    // Six years is refused just as ten was: the term must be exactly seven, not at most seven. The
    // next key restores it for the checkout.
    Keys(panel().yearsSlider(), Qt::Key_Left);
    EXPECT_FALSE(panel().checkoutButton()->isEnabled());
    Keys(panel().yearsSlider(), Qt::Key_Right);

    Click(panel().checkoutButton());
    EXPECT_EQ(tutorial->lastClick, -1);
    ASSERT_EQ(Loans(*anna).size(), 1u);
    EXPECT_EQ(Loans(*anna).front()->duration, 84);
    // The rebuilt panel starts at its longest term again: the years mark; the tutorial's end clears the marks.
    EXPECT_TRUE(tutorial->_bankYearsMarkShowed);
    EXPECT_FALSE(tutorial->_bankOkMarkShowed);
    tutorial->DisableTutorial();
    EXPECT_FALSE(tutorial->_bankYearsMarkShowed);
}

TEST_F(LoanPanelsTest, ASecondCommonLoanIsSizedOnTheCashFlowTheFirstLeft) {
    Prepare(*anna, 10000, 100, 20000);
    OpenBank();
    // Read before the click, since the rebuilt panel replaces these figures with those for the
    // lower cash flow.
    const int32_t firstMax = panel().maxAllowedSums.at(panel().years());
    ASSERT_GT(firstMax, 0);
    Click(panel().checkoutButton());
    ASSERT_EQ(Loans(*anna).size(), 1u);
    // A common loan has no offer to return to, so the bank stays open, unlike after a loan for a
    // card.
    EXPECT_TRUE(bank().isOn());
    // Rebuilt at once: the new loan is listed and the panel knows the lower cash flow.
    ASSERT_EQ(bank().loanRows().size(), 1u);
    const int32_t secondMax = panel().maxAllowedSums.at(panel().years());
    EXPECT_LT(secondMax, firstMax);
    EXPECT_EQ(panel().sumValue(), secondMax);
    ASSERT_TRUE(panel().checkoutButton()->isEnabled());
    Click(panel().checkoutButton());
    EXPECT_EQ(Loans(*anna).size(), 2u);
    EXPECT_EQ(bank().loanRows().size(), 2u);
}

TEST_F(LoanPanelsTest, RepayingAllMonthsClosesTheLoanAndFewerLowerThePayment) {
    Prepare(*anna, 1000000, 100, 200000);
    // Looks the loan up by id to get the card the seat holds, the same one the bank's row refers
    // to.
    const auto first = anna->FindCard(anna->TakeLoan(120000, 2, nullptr)->id());
    const auto second = anna->FindCard(anna->TakeLoan(60000, 1, nullptr)->id());
    OpenBank();
    auto rows = bank().loanRows();
    ASSERT_EQ(rows.size(), 2u);
    LoanItemView* row = rows[0];
    ASSERT_EQ(row->card, first);
    // The money covers every month: the slider rests at the months left.
    EXPECT_EQ(row->months(), 24);
    row->monthsSlider()->setFocus();
    Keys(row->monthsSlider(), Qt::Key_Home);
    Keys(row->monthsSlider(), Qt::Key_Right, 5);
    // The slider's lowest value is 1, so Home and five steps give 6. The principal is 120000 over
    // 24 months, 5000 a month, so the sum is 30000.
    EXPECT_EQ(row->months(), 6);
    EXPECT_EQ(row->sum(), 6 * 5000);
    // A loan's income is negative, so the sign is turned to compare payments as positive amounts.
    const int32_t paymentBefore = -first->RealIncome();
    const int64_t moneyBefore = anna->money();
    Click(row->payButton());
    EXPECT_EQ(anna->money(), moneyBefore - 30000);
    EXPECT_LT(-first->RealIncome(), paymentBefore);
    rows = bank().loanRows();
    ASSERT_EQ(rows.size(), 2u) << "the tab is rebuilt";

    // Finds a row by its loan's id in the current list, because row pointers taken before a
    // repayment belong to the old list. Gives null if the loan isn't listed.
    const auto rowOf = [this](const std::string& id) -> LoanItemView* {
        for (LoanItemView* listed : bank().loanRows())
            if (listed->card->id() == id)
                return listed;
        return nullptr;
    };
    row = rowOf(second->id());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->months(), 12);
    row->monthsSlider()->setFocus();
    Keys(row->monthsSlider(), Qt::Key_Home);
    // End selects all 12 months left, so paying removes the loan from the seat instead of
    // shortening it.
    Keys(row->monthsSlider(), Qt::Key_End);
    Click(row->payButton());
    EXPECT_EQ(anna->FindCard(second->id()), nullptr);
    rows = bank().loanRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->card->id(), first->id());
}

TEST_F(LoanPanelsTest, LessMoneyThanOneMonthsPrincipalRestsTheSliderAtOneWithPayOff) {
    Prepare(*anna, 100000, 100, 200000);
    const auto loan = anna->TakeLoan(120000, 1, nullptr);
    // moneyOp takes a change, not a balance: subtracting all the cash and adding 4000 leaves
    // exactly 4000. A month's principal is 120000 / 12 = 10000, so not even one month is covered.
    anna->moneyOp(-anna->money() + 4000, false);
    OpenBank();
    ASSERT_EQ(bank().loanRows().size(), 1u);
    LoanItemView* row = bank().loanRows().front();
    EXPECT_EQ(row->months(), 1);
    EXPECT_FALSE(row->payButton()->isEnabled());
    // Leaves the balance at -500. The months covered must not go below 1 for a negative balance
    // either.
    anna->moneyOp(-anna->money() - 500, false);
    bank().UpdateUI();
    EXPECT_EQ(bank().loanRows().front()->months(), 1);
}

TEST_F(LoanPanelsTest, ARowWithNoPrincipalLeftAMonthOffersTheMonthsLeftWithoutDividing) {
    Prepare(*anna, 100000, 100, 200000);
    const auto loan = anna->FindCard(anna->TakeLoan(12000, 1, nullptr)->id());
    // Set before the bank opens so that the row is built from them. Months covered can't be found
    // by dividing the cash by a zero principal, so the 5 months left become the limit; the sum is
    // 5 * 0 = 0, and paying it still closes the loan.
    loan->loanMonthlyMain = 0;
    loan->duration = 5;
    OpenBank();
    ASSERT_EQ(bank().loanRows().size(), 1u);
    LoanItemView* row = bank().loanRows().front();
    EXPECT_EQ(row->monthsSlider()->maximum(), 5);
    EXPECT_EQ(row->months(), 5);
    EXPECT_EQ(row->sum(), 0);
    EXPECT_TRUE(row->payButton()->isEnabled());
    Click(row->payButton());
    EXPECT_EQ(anna->FindCard(loan->id()), nullptr);
}

}  // namespace
