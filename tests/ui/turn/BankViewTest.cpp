/*
 * Opens the bank from the HUD, from other windows and for a chosen card, and checks which tab,
 * rows and loan target it then shows. BankViewTest covers the tabs, the selection of a card and
 * the scrolling; BankTargetTest first puts an offer, a catalogue card or a market lot on screen
 * and then reads the new loan panel. ShowBank works as a toggle, so many tests call it a second
 * time to close the bank, and a missed close would turn the next opening into a closing. Time is
 * stepped where a window must have finished opening or closing.
 */
#include "ui/turn/BankFixture.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "support/screens/Screenshots.h"
#include "tutorial/TutorialManager.h"
#include "ui/HudPanel.h"
#include "ui/UIManager.h"
#include "ui/turn/DepositLongView.h"
#include "ui/turn/DepositShortView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/LoanItemView.h"
#include "ui/turn/LoanNewView.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/StockView.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <string>
#include <vector>

namespace {

class BankViewTest : public BankFixture {
protected:
    // A 12-month deposit held, as the bank opens one.
    std::shared_ptr<Card> LongDeposit(Player& seat, int32_t sum) {
        seat.OpenLongDeposit(sum);
        // The deposit is found by its id prefix and its sum: a deposit of 20,000 is a card with
        // the price -20,000. The first match wins, so a test that opens several deposits has to
        // give each a different sum.
        for (const auto& card : seat.decks[CategoryIndex(CardCategory::Deposit)])
            if (card->id().rfind("@deposit_long#", 0) == 0 && -card->price() == sum)
                return card;
        return nullptr;
    }
    // The loan as held (the player keeps a copy of the card it is given).
    std::shared_ptr<Card> CommonLoan(Player& seat, int32_t sum) {
        // The seat must be one that is granted a loan of this sum, because the result is read at
        // once. The null card makes it a common loan, tied to no purchase.
        return seat.FindCard(seat.TakeLoan(sum, 2, nullptr)->id());
    }
};

TEST_F(BankViewTest, TheTabButtonsSwitchPanelsAndTheHudTogglesTheBankOnTheLoanTab) {
    Prepare(*anna, 100000, 100, 50000);
    OpenBank();
    ASSERT_TRUE(bank().isOn());
    EXPECT_EQ(bank().tab, BankView::BankTab::Loan);
    EXPECT_TRUE(Shown(bank().panelLoan(), bank()));
    EXPECT_FALSE(Shown(bank().panelDeposit(), bank()));
    EXPECT_EQ(bank().creditTab()->property("selected").toBool(), true);

    Click(bank().depositTab());
    EXPECT_EQ(bank().tab, BankView::BankTab::Deposit);
    EXPECT_TRUE(Shown(bank().panelDeposit(), bank()));
    EXPECT_FALSE(Shown(bank().panelLoan(), bank()));
    EXPECT_EQ(bank().depositTab()->property("selected").toBool(), true);
    // Both buttons carry the mark, so a switch has to clear it on the tab that was left as well as
    // set it on the new one.
    EXPECT_EQ(bank().creditTab()->property("selected").toBool(), false);
    EXPECT_EQ(bank().GetDebugInfo(), " [Tab: Deposit]");

    ui->ShowBank(nullptr);  // the HUD's button again closes it
    StepSeconds(0.6);
    EXPECT_FALSE(bank().isOn());
    // The bank was closed on the Deposit tab, so finding Loan here shows that the last tab is not
    // remembered.
    OpenBank();  // and opens it on the Loan tab
    EXPECT_EQ(bank().tab, BankView::BankTab::Loan);
    // The list of open windows has one line for each: the view's name, then its debug text, which
    // begins with its own space.
    EXPECT_EQ(ui->DebugGetOpenWindows(), "BankView [Tab: Loan]\n");
}

// Each service window stands clear of the buttons that open the others, also after the game window
// was made smaller with the window open.
TEST_F(BankViewTest, AnOpenServiceWindowLeavesTheHudButtonsToThePointerAtEverySize) {
    Prepare(*anna, 100000, 100, 50000);
    ui->ShowHUD();
    StepSeconds(0.6);
    ui->UpdateState();
    HudPanel& hud = *ui->hud();
    const auto click = [&](QPushButton* button) {
        QApplication::processEvents();
        // The click goes to the native window at the button's place and not to the button itself,
        // so a window lying over the button would take it and the test would fail. Pending events
        // are handled first so that the place is up to date.
        QTest::mouseClick(canvas().windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&canvas(), button->rect().center()));
        StepSeconds(0.6);
    };
    click(hud.bankButton());
    ASSERT_TRUE(bank().isOn());
    // The sizes run from large to small, and the bank is open each time the size changes: it was
    // opened above for the first round, and every round ends by opening it again.
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(1024, 600)}) {
        SCOPED_TRACE(size.width());
        SetScreenSize(size.width(), size.height());
        click(hud.stockButton());
        EXPECT_TRUE(ui->stockView->isOn());
        // Nobody closed the bank by hand: opening one service window has to close the one before
        // it.
        EXPECT_FALSE(bank().isOn());
        click(hud.marketButton());
        EXPECT_TRUE(ui->marketView->isOn());
        click(hud.bankButton());
        EXPECT_TRUE(bank().isOn());
        EXPECT_FALSE(ui->marketView->isOn());
        SaveScreenshot(canvas(), "bank_over_hud_" + std::to_string(size.width()));
        // The clicks above try only three of the buttons. Comparing rectangles in canvas
        // coordinates covers the menu and turn buttons as well.
        for (QPushButton* button :
             {hud.menuButton(), hud.bankButton(), hud.turnButton(), hud.stockButton(), hud.marketButton()})
            EXPECT_FALSE(
                bank().root()->geometry().intersects(QRect(button->mapTo(&canvas(), QPoint()), button->size())))
                << button->objectName().toStdString();
    }
    // The bank's own button closes it.
    click(hud.bankButton());
    EXPECT_FALSE(bank().isOn());
}

TEST_F(BankViewTest, SelectCardRebuildsOnlyWhenTheTabMustChangeOrForTheOnDemandDeposit) {
    Prepare(*anna, 500000, 100, 50000);
    const auto longDeposit = LongDeposit(*anna, 20000);
    ASSERT_TRUE(anna->ShortDepositOperation(5000));
    // The on-demand deposit has a fixed id and is looked up by it, unlike the long ones, whose ids
    // go on after a # sign.
    const auto shortDeposit = anna->FindCard("@deposit_short");
    const auto loan = CommonLoan(*anna, 20000);
    const auto job = Hold(*anna, "инженер");
    ASSERT_TRUE(longDeposit && shortDeposit && loan);

    // One row of the table: the tab shown and the card selected, then what must follow. The card
    // is given as a function, so one type also covers the case with no card.
    struct Case {
        std::string name;
        BankView::BankTab shownTab;
        std::function<std::shared_ptr<Card>()> card;
        bool rebuilt;
        BankView::BankTab tabAfter;
        bool scrolls;
    };
    const std::vector<Case> cases = {
        {"a deposit card on the shown Deposit tab only scrolls", BankView::BankTab::Deposit,
         [&] { return longDeposit; }, false, BankView::BankTab::Deposit, true},
        {"the on-demand deposit always rebuilds", BankView::BankTab::Deposit, [&] { return shortDeposit; }, true,
         BankView::BankTab::Deposit, true},
        {"a deposit card on the Loan tab switches and rebuilds", BankView::BankTab::Loan, [&] { return longDeposit; },
         true, BankView::BankTab::Deposit, true},
        {"a loan card on the Deposit tab switches to Loan", BankView::BankTab::Deposit, [&] { return loan; }, true,
         BankView::BankTab::Loan, true},
        {"another card changes nothing", BankView::BankTab::Deposit, [&] { return job; }, false,
         BankView::BankTab::Deposit, false},
        {"no card changes nothing", BankView::BankTab::Deposit, [] { return std::shared_ptr<Card>(); }, false,
         BankView::BankTab::Deposit, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OpenBank();
        // OpenBank leaves the Loan tab on, so the starting tab of the case is set here, before the
        // rows are noted.
        bank().SelectTab(test.shownTab);
        // The rows of a rebuild are new objects: an old row still listed means no rebuild.
        const auto before = bank().depositRows();
        const auto loansBefore = bank().loanRows();
        bank().SelectCard(test.card());
        // The rows are compared by pointer only and never read through the saved lists, since a
        // rebuild may have removed the old ones.
        const bool sameRows = bank().depositRows() == before && bank().loanRows() == loansBefore;
        EXPECT_EQ(!sameRows, test.rebuilt);
        EXPECT_EQ(bank().tab, test.tabAfter);
        // The wish to scroll has to be checked before the next frame, because that frame clears
        // it.
        EXPECT_EQ(bank().scrollToCard != nullptr, test.scrolls);
        StepFrames(1);
        EXPECT_EQ(bank().scrollToCard, nullptr) << "tried once, at the next fixed step";
        // The bank is closed at the end of every case; otherwise OpenBank in the next one would
        // close it instead.
        ui->ShowBank(nullptr);
        StepSeconds(0.6);
    }
}

TEST_F(BankViewTest, ABalanceRowsDepositIsScrolledIntoTheMiddleOfItsTabOnceLaidOut) {
    Prepare(*anna, 2000000, 100, 50000);
    std::vector<std::shared_ptr<Card>> deposits;
    // The sums run from 10,000 to 21,000 without a repeat, as LongDeposit finds each deposit by
    // its sum.
    for (int i = 0; i < 12; ++i)
        deposits.push_back(LongDeposit(*anna, 10000 + 1000 * i));
    ui->ShowBank(deposits[8]);
    StepSeconds(0.6);
    QScrollBar* bar = bank().panelDeposit()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list is longer than its view";
    const auto rows = bank().depositRows();
    // The twelve deposits and the row that opens a new one make 13. The on-demand panel is not
    // counted among the rows.
    ASSERT_EQ(rows.size(), 13u);
    const DepositLongView* row = rows[8];
    EXPECT_EQ(row->card, deposits[8]);
    // The row's y is measured in the scrolled content, so taking off the scroll value gives its
    // place in the view. For instance, a row at 800 with height 60 and a scroll of 630 has its
    // middle at 200, the middle of a view 400 high. One pixel is allowed for the halving of whole
    // numbers.
    const int middle = row->y() + row->height() / 2 - bar->value();
    EXPECT_NEAR(middle, bank().panelDeposit()->viewport()->height() / 2, 1);

    // The first row cannot come to the middle: the offset is clamped at the top.
    ui->ShowBank(nullptr);
    // The bank is still open from the first part, so the call above closed it and the next one
    // opens it afresh for the first deposit.
    StepSeconds(0.6);
    ui->ShowBank(deposits[0]);
    StepFrames(2);
    EXPECT_EQ(bar->value(), 0);
    // Once scrolled, the player's own scrolling stays.
    bar->setValue(bar->maximum());
    // Several frames pass to show that the scroll to the card is not repeated over the player's
    // own position.
    StepFrames(3);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(BankViewTest, TheDepositTabListsTheOnDemandPanelTheRunningDepositsThenTheOpeningRow) {
    Prepare(*anna, 500000, 100, 50000);
    const auto first = LongDeposit(*anna, 20000);
    ASSERT_TRUE(anna->ShortDepositOperation(5000));
    const auto second = LongDeposit(*anna, 30000);
    // A plain "@deposit_long" (no instance id) is no running deposit.
    auto plain = std::make_shared<Card>("@deposit_long");
    // This card is put straight into the deck beside the real deposits. If it counted as running,
    // there would be four rows below instead of three.
    plain->category = CardCategory::Deposit;
    anna->decks[CategoryIndex(CardCategory::Deposit)].Add(plain);
    OpenBank();
    Click(bank().depositTab());

    const auto rows = bank().depositRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->card, first);
    EXPECT_EQ(rows[1]->card, second);
    // The row that opens a new deposit is known by having no card.
    EXPECT_EQ(rows[2]->card, nullptr);
    auto* list = bank().contentDeposit()->layout();
    // The on-demand panel comes first although that deposit was made between the two long ones, so
    // its place does not depend on the order of opening.
    EXPECT_EQ(list->indexOf(bank().depositShortView()), 0);
    EXPECT_LT(list->indexOf(rows[0]), list->indexOf(rows[2]));
    EXPECT_EQ(bank().depositShortView()->card, anna->FindCard("@deposit_short"));
}

// Where the new loan's target comes from: the window whose bank button opened the bank while it
// is on, else the first turn window on.
class BankTargetTest : public BankViewTest {
protected:
    void SetUp() override {
        BankViewTest::SetUp();
        // The 10,000 in cash matters to the sums below: the loan first suggested for a lot is what
        // this money leaves uncovered. The cash flow of 200,000 a month is there to carry the
        // loans.
        Prepare(*anna, 10000, 200, 200000);
        Prepare(*boris, 10000, 200, 0);
    }
    void OfferOn(const std::string& id) {
        ui->ShowEvent(DatabaseCard(id));
        StepSeconds(0.6);
    }
    void LotOn(const std::shared_ptr<MarketLot>& lot) {
        cardWindow().Show(lot);
        StepSeconds(0.6);
    }
    const LoanNewView& panel() const { return *bank().loanNewView(); }
};

TEST_F(BankTargetTest, TheOfferTiesTheLoanToItsCardButAnOfferedStockGivesACommonLoan) {
    OfferOn("булочная");
    // Here the bank is opened by the offer's own button, which has to name the event view as the
    // source. Later tests pass the source to ShowBank directly.
    Click(ui->eventView->root()->findChild<QPushButton*>("bankButton"));
    ASSERT_TRUE(bank().isOn());
    EXPECT_EQ(bank().source, ui->eventView);
    ASSERT_NE(panel().card, nullptr);
    EXPECT_EQ(panel().card->id(), "булочная");
    EXPECT_EQ(panel().lot, nullptr);
    // The bank and the offer are both put away, so that the next offer starts with no target left
    // and ShowBank opens the bank again.
    ui->HideServices();
    ui->eventView->ForceHide();

    OfferOn("нефть");
    ui->ShowBank(nullptr, ui->eventView);
    // With no card the panel is still shown, now for a common loan.
    EXPECT_EQ(panel().card, nullptr);
    EXPECT_TRUE(Shown(bank().loanNewView(), bank()));
}

TEST_F(BankTargetTest, TheCatalogueAndAnOwnedCardWindowGiveTheirOwnTargets) {
    ui->educationView->card = DatabaseCard("институт");
    // The qualified call runs only the base class's Show, so the card set by hand above is what
    // the bank finds.
    ui->educationView->BaseView::Show();
    OpenBank();
    ASSERT_NE(panel().card, nullptr);
    EXPECT_EQ(panel().card->id(), "институт");
    ui->ShowBank(nullptr);
    ui->educationView->ForceHide();

    // An owned card is no target: the common loan and the player's loans.
    const auto loan = CommonLoan(*anna, 20000);
    cardWindow().Show(Hold(*anna, "булочная"));
    ui->ShowBank(nullptr, ui->cardView);
    EXPECT_EQ(panel().card, nullptr);
    ASSERT_EQ(bank().loanRows().size(), 1u);
    EXPECT_EQ(bank().loanRows().front()->card, loan);
}

TEST_F(BankTargetTest, ALotIsTheTargetSizedOnWhatTheBuyerPaysEachTimeWithTheLotUnchanged) {
    // An asset at its value: the lot's own card.
    const auto atValue = AssetLot(*boris, "булочная", 100000);
    LotOn(atValue);
    Click(cardWindow().bankButton());
    ASSERT_NE(panel().card, nullptr);
    // The asking sum equals the card's price, so nothing has to be adjusted and the panel may hold
    // the very card of the lot.
    EXPECT_EQ(panel().card, atValue->card);
    EXPECT_EQ(panel().lot, atValue);
    ui->ShowBank(nullptr);
    StepSeconds(0.6);
    // The first lot leaves the market before the same kind of card is put up at a higher price.
    boris->RemoveLotFromMarket(atValue);

    // Above its value: the loan covers the asking sum, so buying with it leaves no debt of cash.
    const auto asset = AssetLot(*boris, "булочная", 120000);
    LotOn(asset);
    Click(cardWindow().bankButton());
    ASSERT_NE(panel().card, nullptr);
    EXPECT_EQ(panel().card->cost(), 120000);
    // The card's own limit is 100,000. It is raised to the asking sum for this loan, while the
    // check on the lot's card below shows that its price stays as it was.
    EXPECT_EQ(panel().card->loanSumMax(), 120000);
    EXPECT_EQ(panel().sumValue(), 110000) << "the smallest sum with the money 10,000 covering 120,000";
    EXPECT_EQ(panel().lot, asset);
    EXPECT_EQ(asset->card->price(), -100000);
    ui->ShowBank(nullptr);
    StepSeconds(0.6);

    // The mark-up is added to the price: 80,000 + 20,000 = 100,000, which is both the cost and the
    // loan limit expected below.
    const auto opportunity = OpportunityLot(*boris, "домик", 20000, 3);
    LotOn(opportunity);
    // The bank is opened twice to catch a change that adds up: if the mark-up were written into
    // the lot's own card, the second opening would show 120,000 instead of 100,000.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Click(cardWindow().bankButton());
        ASSERT_TRUE(bank().isOn());
        ASSERT_NE(panel().card, nullptr);
        EXPECT_NE(panel().card, opportunity->card) << "a copy: the lot's card is not changed";
        EXPECT_EQ(panel().card->cost(), 100000);
        EXPECT_EQ(panel().card->loanSumMax(), 100000);
        // The last step is the largest sum that can be chosen, so the raised limit must reach the
        // list of steps too.
        EXPECT_EQ(panel().steps.back(), 100000);
        EXPECT_EQ(panel().lot, opportunity);
        EXPECT_EQ(opportunity->card->price(), -80000);
        EXPECT_EQ(opportunity->TotalPrice(), 100000);
        ui->ShowBank(nullptr);
        StepSeconds(0.6);
    }
}

TEST_F(BankTargetTest, TheSourceWindowSpeaksWhileOnAndTheFirstWindowRuleOnceItIsOff) {
    const auto asset = AssetLot(*boris, "булочная", 120000);
    LotOn(asset);
    // The offer is opened without closing the lot window, so both could give a target.
    OfferOn("домик");
    // Opened from the lot window while the offer is on too: the lot is the target.
    ui->ShowBank(nullptr, ui->cardView);
    EXPECT_EQ(panel().lot, asset);
    // From the HUD: the offer comes first.
    ui->ShowBank(nullptr);
    StepSeconds(0.6);
    ui->ShowBank(nullptr);
    ASSERT_NE(panel().card, nullptr);
    EXPECT_EQ(panel().card->id(), "домик");
    EXPECT_EQ(panel().lot, nullptr);
    // The source gone: the rule of the first window on.
    ui->ShowBank(nullptr);
    StepSeconds(0.6);
    ui->ShowBank(nullptr, ui->cardView);
    // The source window is closed while the bank stays open, and the bank is then refreshed by
    // hand. It must stop using the lot and fall back to the offer, which is still on.
    cardWindow().Hide();
    StepSeconds(0.6);
    bank().UpdateUI();
    ASSERT_NE(panel().card, nullptr);
    EXPECT_EQ(panel().card->id(), "домик");
    EXPECT_EQ(panel().lot, nullptr);
}

TEST_F(BankTargetTest, ALoanAlreadyTakenForTheOfferHidesThePanelAndListsTheLoan) {
    OfferOn("булочная");
    // The sum and the term stay within the bakery's limits of 100,000 and 5 years. Passing the
    // offer's card ties the loan to it, which is what makes the panel for a new loan go away.
    const auto taken = anna->TakeLoan(90000, 5, ui->eventView->card.get());
    ASSERT_NE(taken, nullptr);
    const auto loan = anna->FindCard(taken->id());
    ui->ShowBank(nullptr, ui->eventView);
    EXPECT_FALSE(Shown(bank().loanNewView(), bank()));
    ASSERT_EQ(bank().loanRows().size(), 1u);
    EXPECT_EQ(bank().loanRows().front()->card, loan);
}

TEST_F(BankTargetTest, ALotWithoutACardStopsTheRebuildWithItsLogLine) {
    auto broken = std::make_shared<MarketLot>(nullptr, boris, 100, -1);
    // The lot is put into the field and only the base Show is called, so the card window's own way
    // of showing a lot is not run on one that has no card.
    cardWindow().lot = broken;
    cardWindow().BaseView::Show();
    // The capture starts before the bank opens, as the line is logged during the opening. No
    // source is given, so the bank comes to the card window by looking for a turn window that is
    // on.
    Debug::Capture capture;
    OpenBank();
    EXPECT_TRUE(capture.contains("MakeLoanView UIManager.instance.cardView.lot.card is null"));
}

}  // namespace
