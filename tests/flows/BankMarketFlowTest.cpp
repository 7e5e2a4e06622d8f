/*
 * Plays three parties by mouse and keys: a lot passes from one player to another on credit, a
 * deposit and a loan are worked from the bank window, and a course too dear for the cash is bought
 * with a loan. Each test writes its resources, shows a canvas and starts a party, then alternates
 * input with StepUntil, which runs the game until a condition holds. The script and answers
 * members decide what the party does by itself, so throwDice is off while a test acts within a
 * turn and on to pass it. Balances are read just before an action and compared after it.
 */
#include "FlowCards.h"
#include "PartyFixture.h"

#include "player/Marketplace.h"
#include "ui/ButtonPressing.h"
#include "ui/HudPanel.h"
#include "ui/NumberFieldButtons.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardView.h"
#include "ui/turn/DepositShortView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/LoanItemView.h"
#include "ui/turn/LoanNewView.h"
#include "ui/turn/MarketRow.h"
#include "ui/turn/MarketView.h"
#include "utils/DisplayMoney.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// StartParty picks from these by position, so 0 is Anna and 1 is Boris. Boris owns the bakery that
// the first test sells, and his 50000 lies far below the 400000 course of the last one.
constexpr const char* kCharacters = R"({
    "анна": {"UID": 1, "title": {"ru": "Анна", "en": "Anna"}, "money": 150000, "avatar": "1", "cell": 1, "age": 29,
             "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]},
    "борис": {"UID": 2, "title": {"ru": "Борис", "en": "Boris"}, "money": 50000, "avatar": "2", "cell": 4, "age": 35,
              "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар", "пекарня"]}
})";

// Whole parties on the window layer: the bank, the card window and the market list played by
// clicks while the real queue runs frame by frame.
class BankMarketFlowTest : public PartyFixture {
protected:
    // The order matters: the base teardown still has a live canvas, then UIManager lets go of the
    // pointer, and the widget is destroyed last. Resetting first would leave UIManager with a
    // dangling pointer.
    void TearDown() override {
        PartyFixture::TearDown();
        UIManager::SetCanvas(nullptr);
        canvas_.reset();
    }
    // The canvas is handed to UIManager before the party starts. Offers are refused, so the
    // scripted players take no cards that the tests do not expect.
    void StartOnScreen() {
        WriteResources(FlowCardsWithBakery(), kCharacters);
        canvas_ = std::make_unique<QWidget>();
        canvas_->setFixedSize(1280, 720);
        canvas_->show();
        UIManager::SetCanvas(canvas_.get());
        StartParty({0, 1});
        answers.takeOffer = [](const Card&) { return false; };
    }
    // Plays until the seat may throw the dice, and leaves the throw to the test.
    void PlayUntilTheTurnOf(Player* seat) {
        // Dice are thrown for whoever is on turn until the wanted seat comes up, then switched off
        // so that the turn stays open for the test's clicks.
        script.throwDice = true;
        ASSERT_TRUE(StepUntil([this, seat] { return GameManager::CurrentPlayer() == seat; }, 20000));
        script.throwDice = false;
        // Being the current player is not enough: the turn button must also accept input and the
        // game must be waiting, or the clicks would fall into the start of the turn.
        ASSERT_TRUE(
            StepUntil([this] { return ui->turnButton->IsInteractable() && game->state == GameState::Waiting; }, 6000));
    }
    // Lets the fades and any booking the action asked for run.
    void Settle() {
        for (int i = 0; i < 60; ++i)
            Step();
    }
    // A mouse event sent to a hidden or disabled button would simply do nothing, so the state is
    // asserted first and the button's name goes into the message. The message handles null as
    // well, because it is built when the assertion fails.
    static void Click(QAbstractButton* button) {
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled())
            << (button ? button->objectName().toStdString() : "");
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Takes game money and types it in the currency the player sees. Selecting the old text makes
    // the digits replace it instead of joining it, and Return ends the entry.
    void TypeMoney(NumberFieldButtons* field, int64_t money) const {
        const int64_t display = DisplayMoney(SettingsManager::instance()->currentCurrencyMod).ToDisplay(money);
        field->textField()->selectAll();
        QTest::keyClicks(field->textField(), QString::number(display));
        QTest::keyClick(field->textField(), Qt::Key_Return);
    }
    // After an action that books: the bank closes for the booking and the queue opens it again;
    // the player goes back to the tab.
    void BackToBank(BankView::BankTab tab) {
        // Settling comes first because the bank may still be open right after the click; the wait
        // below would then succeed before the booking had closed it.
        Settle();
        ASSERT_TRUE(StepUntil([this] { return ui->bankView->isOn() && ui->bankView->alpha() >= 1; }, 600));
        // The bank may reopen on another tab than the one the test was using, so the click is made
        // just when the tab differs.
        if (ui->bankView->tab != tab)
            Click(tab == BankView::BankTab::Loan ? ui->bankView->creditTab() : ui->bankView->depositTab());
    }
    // Compares pointers, so another lot for the same kind of card does not count. The result of
    // lots() is held in one local so that begin and end belong to the same container.
    bool Listed(const std::shared_ptr<MarketLot>& lot) const {
        const auto lots = Marketplace::instance()->lots();
        return std::find(lots.begin(), lots.end(), lot) != lots.end();
    }

    // Held by pointer so that TearDown can choose when the widget dies.
    std::unique_ptr<QWidget> canvas_;
};

// The sale settles in two stages. At checkout the buyer pays, gets the card and its loan, and the
// lot is marked onTransit; the seller gets his money and loses his card when his own turn begins.
TEST_F(BankMarketFlowTest, AnotherPlayersLotIsBoughtWithALoanFromTheMarketListAndSettlesAtTheSellersTurn) {
    StartOnScreen();
    Player* anna = Seat(0);
    Player* boris = Seat(1);
    PlayUntilTheTurnOf(boris);

    // Boris puts his bakery on sale at its value from its card window.
    const auto bakery = boris->FindCard("пекарня");
    ASSERT_NE(bakery, nullptr);
    ui->cardView->Show(bakery);
    Settle();
    Click(ui->cardView->sellButton());
    // The price is left as the window proposes it, and the later sums rely on this 100000.
    ASSERT_EQ(ui->cardView->sellPrice(), 100000);
    Click(ui->cardView->confirmButton());
    ASSERT_EQ(boris->lots.size(), 1u);
    // This shared reference keeps the lot and its card alive after Boris's list is emptied, so
    // lot->card can still be used in the last check.
    const std::shared_ptr<MarketLot> lot = boris->lots.front();
    EXPECT_TRUE(ui->marketView->isOn());
    ui->HideServices();
    ui->cardView->Hide();
    Settle();

    // Boris's turn is played out here, and the lot has to stay listed through the change of
    // player.
    PlayUntilTheTurnOf(anna);
    ASSERT_TRUE(Listed(lot));
    Click(ui->hud()->marketButton());
    Settle();
    ASSERT_TRUE(ui->marketView->isOn());
    const auto rows = ui->marketView->rows();
    ASSERT_EQ(rows.size(), 1u);
    QTest::mouseClick(rows.front(), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(ui->cardView->isOn());
    // The lot must travel from the list row to the card window and from there to the loan panel;
    // both are compared with the pointer taken at the sale.
    ASSERT_EQ(ui->cardView->lot, lot);
    Click(ui->cardView->bankButton());
    Settle();
    ASSERT_TRUE(ui->bankView->isOn());
    LoanNewView& panel = *ui->bankView->loanNewView();
    ASSERT_EQ(panel.lot, lot);
    // Cash and loan sum are read before the checkout, since the click changes the balance at once.
    const int64_t moneyBefore = anna->money();
    const int32_t sum = panel.sumValue();
    EXPECT_GE(moneyBefore + sum, 100000) << "the loan covers what the lot costs";
    Click(panel.checkoutButton());

    EXPECT_TRUE(lot->onTransit);
    // One click both grants the loan and pays for the lot. With 150000 in cash and a loan of
    // 10000, for example, 60000 would remain.
    EXPECT_EQ(anna->money(), moneyBefore - 100000 + sum);
    EXPECT_TRUE(anna->HasCard("пекарня"));
    EXPECT_TRUE(anna->HasLoanForCard(lot->card.get()));
    EXPECT_TRUE(ui->marketView->lots.empty()) << "bought: it leaves the list at once";
    EXPECT_FALSE(ui->cardView->isOn());
    Settle();
    EXPECT_GT(answered["booking"], 0);
    // Read after the buyer's booking and before the dice, so that the difference below is the
    // payment for the lot.
    const int64_t sellerBefore = boris->money();
    script.throwDice = true;
    ASSERT_TRUE(StepUntil([this, boris] { return GameManager::CurrentPlayer() == boris; }, 20000));
    // Settled as the seller's turn begins: paid, the lot gone; the buyer keeps the card and its loan.
    EXPECT_EQ(boris->money(), sellerBefore + 100000);
    EXPECT_TRUE(boris->lots.empty());
    EXPECT_FALSE(boris->HasCard("пекарня"));
    EXPECT_TRUE(anna->HasCard("пекарня"));
    EXPECT_TRUE(anna->HasLoanForCard(lot->card.get()));
}

// One deposit card takes both payments and disappears when emptied; the loan is then reduced by a
// part payment and closed by a full one. After each booking BackToBank must run before the next
// click.
TEST_F(BankMarketFlowTest, ADepositIsOpenedToppedUpAndEmptiedAndALoanRepaidInPartThenClosed) {
    StartOnScreen();
    Player* anna = Seat(0);
    PlayUntilTheTurnOf(anna);
    // The extra cash comes before start is read, so the later comparisons with start are not
    // affected by it.
    anna->moneyOp(200000, false);
    Click(ui->hud()->bankButton());
    Settle();
    BankView& bank = *ui->bankView;
    ASSERT_TRUE(bank.isOn());
    const int64_t start = anna->money();

    Click(bank.depositTab());
    DepositShortView* deposit = bank.depositShortView();
    TypeMoney(deposit->sumField(), 30000);
    Click(deposit->plusButton());
    ASSERT_NE(anna->FindCard("@deposit_short"), nullptr);
    BackToBank(BankView::BankTab::Deposit);
    TypeMoney(deposit->sumField(), 5000);
    Click(deposit->plusButton());
    // A deposit carries its sum as a negative price: 30000 and then 5000 give a price of -35000,
    // while the cash drops by the same 35000.
    EXPECT_EQ(-anna->FindCard("@deposit_short")->price(), 35000);
    EXPECT_EQ(anna->money(), start - 35000);
    BackToBank(BankView::BankTab::Deposit);
    // Asks for an amount equal to her whole cash instead of the deposit's sum. The card must go
    // and the balance return to start exactly, so no more than the 35000 held may be paid out.
    TypeMoney(deposit->sumField(), anna->money());
    Click(deposit->minusButton());
    EXPECT_EQ(anna->FindCard("@deposit_short"), nullptr);
    EXPECT_EQ(anna->money(), start);
    BackToBank(BankView::BankTab::Loan);

    LoanNewView& panel = *bank.loanNewView();
    panel.sumSlider()->setFocus();
    // Home moves the slider to its minimum of 10,000 whatever it showed before, so two steps of
    // 1,000 give a known sum.
    QTest::keyClick(panel.sumSlider(), Qt::Key_Home);
    QTest::keyClick(panel.sumSlider(), Qt::Key_Right);  // 11,000
    QTest::keyClick(panel.sumSlider(), Qt::Key_Right);  // 12,000
    ASSERT_EQ(panel.sumValue(), 12000);
    Click(panel.checkoutButton());
    BackToBank(BankView::BankTab::Loan);
    ASSERT_EQ(bank.loanRows().size(), 1u);
    // Keeps the loan card alive after the player has lost it, as its id is still needed for the
    // final lookup.
    const std::shared_ptr<Card> loan = bank.loanRows().front()->card;
    const int32_t monthsLeft = loan->duration;
    // A loan's income is negative, so the sign is turned to compare payments as positive numbers.
    const int32_t paymentBefore = -loan->RealIncome();

    LoanItemView* row = bank.loanRows().front();
    row->monthsSlider()->setFocus();
    // The lowest slider position repays the smallest part; End, used further down, repays the
    // whole loan.
    QTest::keyClick(row->monthsSlider(), Qt::Key_Home);
    Click(row->payButton());
    EXPECT_EQ(loan->duration, monthsLeft) << "a part repaid keeps the term";
    EXPECT_LT(-loan->RealIncome(), paymentBefore);
    BackToBank(BankView::BankTab::Loan);
    ASSERT_EQ(bank.loanRows().size(), 1u);
    // The row is fetched again because the bank has closed and reopened since the last payment.
    row = bank.loanRows().front();
    row->monthsSlider()->setFocus();
    QTest::keyClick(row->monthsSlider(), Qt::Key_End);
    Click(row->payButton());
    EXPECT_EQ(anna->FindCard(loan->id()), nullptr);
    Settle();

    // The turn goes on: the dice, the move and the hand-over.
    ui->HideServices();
    script.throwDice = true;
    ASSERT_TRUE(StepUntil([this, anna] { return GameManager::CurrentPlayer() != anna; }, 20000));
}

// A course dearer than the learner's cash, with a loan for it.
std::string CardsWithADearCourse() {
    std::string cards = FlowCards();
    const std::string education = R"("HighEducation": {)";
    // The new course goes in right behind the opening brace and ends with a comma, so an existing
    // entry must follow it. The searched text must match FlowCards exactly: if it is not found,
    // replace throws std::out_of_range.
    cards.replace(
        cards.find(education), education.size(),
        education + R"("магистратура": {"title": {"ru": "Магистратура", "en": "Master's degree"}, "price": -400000,
                                   "duration": 3, "loanSumMin": 10000, "loanSumMax": 400000, "loanYearsMax": 5,
                                   "give": "магистр"}, )");
    return cards;
}

// Here the loan and the purchase are separate steps, unlike the market lot: the checkout just adds
// cash, and the course is paid for when OK is clicked in the reopened catalogue.
TEST_F(BankMarketFlowTest, ACourseBeyondTheCashIsTakenWithALoanFromTheCatalogue) {
    WriteResources(CardsWithADearCourse(), kCharacters);
    canvas_ = std::make_unique<QWidget>();
    canvas_->setFixedSize(1280, 720);
    canvas_->show();
    UIManager::SetCanvas(canvas_.get());
    // The 1 is Boris's place among the characters, while Seat(0) is his place in this party of
    // one.
    StartParty({1});
    Player* boris = Seat(0);
    answers.takeOffer = [](const Card&) { return false; };
    // Keeps the script from answering the catalogue, so it stays open for the test's clicks.
    script.answerCatalogue = false;
    EducationView& catalogue = *ui->educationView;
    // The higher-education catalogue opens once Boris lands on a study cell.
    ASSERT_TRUE(StepUntil([&] { return catalogue.isOn() && catalogue.alpha() >= 1; }, 40000));
    ASSERT_EQ(catalogue.category, CardCategory::HighEducation);
    const auto dear = std::find_if(catalogue.rows.begin(), catalogue.rows.end(), [](const EducationView::Row& row) {
        return row.card && row.card->id() == "магистратура";
    });
    ASSERT_NE(dear, catalogue.rows.end());
    // rowButtons runs parallel to rows, so the position of the found row also gives its button.
    QPushButton* dearRow = catalogue.rowButtons[static_cast<std::size_t>(dear - catalogue.rows.begin())];
    ASSERT_NE(dearRow, nullptr);
    Click(dearRow);
    // A precondition of the test: with enough cash OK would be enabled and no loan needed.
    ASSERT_LT(boris->money(), 400000);
    auto* ok = catalogue.root()->findChild<QPushButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled()) << "the cash does not cover it";
    EXPECT_TRUE(catalogue.redNoticeShown);

    // The bank's loan tab is for the course; the loan covers what the cash lacks.
    Click(catalogue.root()->findChild<QPushButton*>("bankButton"));
    Settle();
    ASSERT_TRUE(ui->bankView->isOn());
    LoanNewView& panel = *ui->bankView->loanNewView();
    ASSERT_NE(panel.card, nullptr);
    EXPECT_EQ(panel.card->id(), "магистратура");
    const int64_t before = boris->money();
    Click(panel.checkoutButton());
    // The full loan sum is added and nothing is spent yet.
    EXPECT_EQ(boris->money(), before + panel.sumValue());
    EXPECT_TRUE(boris->HasLoanForCard(catalogue.card.get()));

    // After the loan's booking the catalogue is offered again with the course, and now OK takes it.
    ASSERT_TRUE(StepUntil([&] { return catalogue.isOn() && catalogue.alpha() >= 1 && ok->isVisible(); }, 2000));
    ASSERT_NE(catalogue.card, nullptr);
    EXPECT_EQ(catalogue.card->id(), "магистратура");
    EXPECT_TRUE(catalogue.loanTaked());
    ASSERT_TRUE(ok->isEnabled());
    // Read again because the balance now includes the loan.
    const int64_t beforeCourse = boris->money();
    Click(ok);
    Settle();
    EXPECT_EQ(boris->money(), beforeCourse - 400000);
    EXPECT_TRUE(boris->HasCard("магистратура"));
    EXPECT_FALSE(catalogue.isOn());
    // The turn goes on.
    const int32_t passed = boris->cellsPassed();
    ASSERT_TRUE(StepUntil([&] { return boris->cellsPassed() > passed; }, 4000));
}

}  // namespace
