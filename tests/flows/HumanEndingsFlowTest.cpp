#include "EndingCharacters.h"
#include "FlowCards.h"
#include "PartyFixture.h"

#include "cards/CardCategory.h"
#include "market/StockManager.h"
#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "shell/RateUsView.h"
#include "support/StockHolding.h"
#include "support/screens/Screenshots.h"
#include "ui/BalanceRowWidget.h"
#include "ui/BalanceView.h"
#include "ui/HudPanel.h"
#include "ui/NumberFieldButtons.h"
#include "ui/turn/CardView.h"
#include "ui/turn/StockView.h"

#include <QComboBox>
#include <QLineEdit>

#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

class HumanEndingsFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        WriteResources(FlowCards(), kEndingCharacters);
    }
};

TEST_F(HumanEndingsFlowTest, AHumanWhoWinsAloneEndsTheParty) {
    StartParty({0});
    Player* tycoon = Seat(0);
    ASSERT_TRUE(StepUntil([&] { return ui->gameOverView->isOn() || game->players.empty(); }, 4000));
    EXPECT_EQ(answered["gameOver"], 0);
    EXPECT_TRUE(ui->gameOverView->wasWin);
    EXPECT_TRUE(tycoon->isWinner());
    ASSERT_TRUE(StepUntil([&] { return game->players.empty(); }, 200));
    EXPECT_EQ(game->state, GameState::NoGame);
    EXPECT_EQ(answered["gameOver"], 1);
}

TEST_F(HumanEndingsFlowTest, ABankruptHumanLeavesAndTheOtherPlaysOn) {
    StartParty({1, 2});
    const std::string debtor = Seat(0)->title;
    Player* neighbour = Seat(1);
    ASSERT_TRUE(StepUntil([&] { return ui->failView->isOn(); }, 2000));
    // Nothing of the bankrupt's turn runs behind the bankruptcy window and the game-over screen.
    ASSERT_TRUE(StepUntil([&] { return ui->dialogYesNoView->isOn(); }, 400));
    EXPECT_EQ(answered["bankruptcy"], 1);
    EXPECT_EQ(answered["gameOver"], 1);
    EXPECT_EQ(GameManager::CurrentPlayer(), Seat(0));
    // The kick question: the debtor does not play again.
    ASSERT_TRUE(StepUntil([&] { return game->players.size() == 1; }, 100));
    EXPECT_EQ(game->players.front(), neighbour);
    EXPECT_TRUE(Logged("KickPlayer " + debtor));
    const int32_t passed = neighbour->cellsPassed();
    ASSERT_TRUE(StepUntil([&] { return neighbour->cellsPassed() > passed + 10; }, 4000));
    EXPECT_EQ(GameManager::CurrentPlayer(), neighbour);
}

TEST_F(HumanEndingsFlowTest, AKickedHumanWhoPlaysAgainStartsTheCharacterAnew) {
    answers.yes = [](const std::string&) { return true; };
    StartParty({1, 2});
    Player* debtor = Seat(0);
    ASSERT_TRUE(StepUntil([&] { return answered["question"] == 1; }, 2400));
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players.front(), debtor);
    EXPECT_EQ(debtor->money(), -500000);
    // Set up again from the character: its cash is the character's, not a money operation's.
    ASSERT_TRUE(StepUntil([&] { return GameManager::CurrentPlayer() == Seat(1); }, 400));
}

TEST_F(HumanEndingsFlowTest, OnScreenABankruptHumanWhoGivesUpIsKickedAloneByTheLossScreensMenu) {
    screenSize = QSize(1280, 720);
    script.answerEndings = false;
    script.waitForFadeIn = true;
    StartParty({1, 2});
    const std::string debtor = Seat(0)->title;
    Player* neighbour = Seat(1);
    const auto click = [this](QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Step();
    };
    FailView& fail = *ui->failView;
    ASSERT_TRUE(StepUntil([&] { return fail.isOn() && fail.alpha() >= 1; }, 2000));
    SaveScreenshot(*screen, "endings_bankruptcy_step1");
    click(fail.letsDoItButton());
    ASSERT_TRUE(StepUntil([&] { return fail.giveUpButton()->isVisible(); }, 80));
    SaveScreenshot(*screen, "endings_bankruptcy_step2");
    // Nothing covers the debt: continuing is refused, giving up leads to the loss screen.
    EXPECT_FALSE(fail.continueButton()->isEnabled());
    click(fail.giveUpButton());
    GameOverView& over = *ui->gameOverView;
    ASSERT_TRUE(StepUntil([&] { return over.isOn() && over.alpha() >= 1; }, 200));
    EXPECT_FALSE(over.wasWin);
    SaveScreenshot(*screen, "endings_loss_screen");
    click(over.menuButton());
    // The other human is still there: only the debtor leaves (the kick question answered no),
    // and the neighbour's turns go on.
    ASSERT_TRUE(StepUntil([&] { return game->players.size() == 1; }, 400));
    EXPECT_EQ(game->players.front(), neighbour);
    EXPECT_TRUE(Logged("KickPlayer " + debtor));
    EXPECT_FALSE(ui->menuView->IsShowing());
    const int32_t passed = neighbour->cellsPassed();
    ASSERT_TRUE(StepUntil([&] { return neighbour->cellsPassed() > passed + 10; }, 4000));
    EXPECT_EQ(GameManager::CurrentPlayer(), neighbour);
}

// The endings a lone human meets on the real screen, answered by clicks.
class HumanEndingsOnScreenTest : public HumanEndingsFlowTest {
protected:
    void SetUp() override {
        HumanEndingsFlowTest::SetUp();
        screenSize = QSize(1280, 720);
        script.answerEndings = false;
        script.waitForFadeIn = true;
    }
    void ClickAndStep(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Step();
    }
};

TEST_F(HumanEndingsOnScreenTest, AWinShowsSixChartsAndItsMenuLeadsToTheRatingOverTheTitleMenu) {
    StartParty({0});
    GameOverView& over = *ui->gameOverView;
    ASSERT_TRUE(StepUntil([&] { return over.isOn() && over.alpha() >= 1; }, 4000));
    EXPECT_TRUE(over.wasWin);
    ASSERT_EQ(over.rows().size(), 6u);
    // Each chart row shows its series when clicked.
    for (std::size_t row = 0; row < over.rows().size(); ++row) {
        ClickAndStep(over.rows()[row]);
        EXPECT_EQ(over.rows()[row]->property("selected").toBool(), true) << row;
        SaveScreenshot(*screen, "endings_win_chart_" + std::to_string(row));
    }
    ClickAndStep(over.menuButton());
    // The rating is offered after the game-over screen has faded out, then the title menu is there.
    ASSERT_TRUE(StepUntil([&] { return ui->rateUsView->isOn() && ui->rateUsView->alpha() >= 1; }, 200));
    EXPECT_FALSE(over.isOn());
    EXPECT_TRUE(ui->menuView->IsShowing());
    SaveScreenshot(*screen, "endings_win_rating");
    EXPECT_EQ(game->state, GameState::NoGame);
}

TEST_F(HumanEndingsOnScreenTest, AHumanWhoGivesUpMeetsTheLossScreenAndLoadOpensTheSavedGames) {
    StartParty({1});
    FailView& fail = *ui->failView;
    ASSERT_TRUE(StepUntil([&] { return fail.isOn() && fail.alpha() >= 1; }, 2000));
    ClickAndStep(fail.letsDoItButton());
    ASSERT_TRUE(StepUntil([&] { return fail.giveUpButton()->isVisible(); }, 80));
    ClickAndStep(fail.giveUpButton());
    GameOverView& over = *ui->gameOverView;
    ASSERT_TRUE(StepUntil([&] { return over.isOn() && over.alpha() >= 1; }, 200));
    EXPECT_FALSE(over.wasWin);
    ClickAndStep(over.loadButton());
    ASSERT_TRUE(StepUntil([&] { return ui->loadGameView->isOn() && ui->loadGameView->alpha() >= 1; }, 200));
    EXPECT_FALSE(over.isOn());
    EXPECT_TRUE(game->players.empty());
    SaveScreenshot(*screen, "endings_loss_load");
}

// A human in debt who holds shares and a bakery raises the money while the bankruptcy window stays
// open: part of the shares in the stock window, then the bakery at once from its card window.
constexpr const char* kIndebtedOwner = R"({
    "пекарь": {"UID": 4, "title": {"ru": "Пекарь", "en": "Baker"}, "money": -40000, "avatar": "4", "cell": 10, "age": 30,
               "dream": "яхта", "gameDifficulty": "Medium", "cards": ["пекарня"]},
    "соседка": {"UID": 3, "title": {"ru": "Соседка", "en": "Neighbour"}, "money": 100000, "avatar": "3", "cell": 20,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]}
})";

class BankruptcyCoveredFlowTest : public HumanEndingsOnScreenTest {
protected:
    void SetUp() override {
        HumanEndingsOnScreenTest::SetUp();
        WriteResources(FlowCardsWithBakery(), kIndebtedOwner);
    }
    // Shares the character brings into the party, held as a purchase at the market price makes them.
    void HoldShares(Player& player, const std::string& stockId, int32_t count) {
        const std::shared_ptr<Card> stock = StockManager::instance()->StockCardForID(stockId);
        ASSERT_NE(stock, nullptr);
        player.TakeCard(*StockHolding(*stock, count, -stock->price(), false, "start"), false);
    }
    // Lets the fades, the booking a sale asks for and the bankruptcy window's return run.
    void SettleBackToTheBankruptcy() {
        FailView& fail = *ui->failView;
        for (int i = 0; i < 40; ++i)
            Step();
        ASSERT_TRUE(StepUntil([&] { return fail.isOn() && fail.alpha() >= 1; }, 400));
    }
};

TEST_F(BankruptcyCoveredFlowTest, ABankruptHumanSellsSharesAndTheBakeryAtOnceThenPlaysOn) {
    StartParty({0, 1});
    Player& baker = *Seat(0);
    Player* neighbour = Seat(1);
    HoldShares(baker, "газ", 200);
    FailView& fail = *ui->failView;
    ASSERT_TRUE(StepUntil([&] { return fail.isOn() && fail.alpha() >= 1; }, 2000));
    ASSERT_EQ(GameManager::CurrentPlayer(), &baker);
    ClickAndStep(fail.letsDoItButton());
    ASSERT_TRUE(StepUntil([&] { return fail.continueButton()->isVisible(); }, 80));
    const int64_t debt = fail.totalSum;
    ASSERT_GT(debt, 0);
    EXPECT_FALSE(fail.continueButton()->isEnabled());

    // Half the shares from the stock window the HUD opens.
    ClickAndStep(ui->hud()->stockButton());
    StockView& stocks = *ui->stockView;
    ASSERT_TRUE(StepUntil([&] { return stocks.isOn() && stocks.alpha() >= 1; }, 80));
    const std::vector<std::shared_ptr<Card>>& market = StockManager::instance()->stockCards;
    const auto gas = std::find_if(market.begin(), market.end(), [](const auto& stock) { return stock->id() == "газ"; });
    ASSERT_NE(gas, market.end());
    ASSERT_EQ(stocks.rows().size(), market.size());
    ClickAndStep(stocks.rows()[static_cast<std::size_t>(gas - market.begin())]);
    ASSERT_NE(stocks.playerCard, nullptr);
    ASSERT_EQ(stocks.playerCard->stockCount, 200);
    QLineEdit* count = stocks.countField()->textField();
    count->selectAll();
    QTest::keyClicks(count, "100");
    QTest::keyClick(count, Qt::Key_Return);
    const int64_t beforeShares = baker.money();
    ClickAndStep(stocks.sellButton());
    const int64_t afterShares = baker.money();
    EXPECT_GT(afterShares, beforeShares);
    ASSERT_LT(afterShares, 0) << "the shares alone do not cover the debt";
    EXPECT_EQ(baker.FindCard(stocks.playerCard->id())->stockCount, 100);
    ui->HideServices();
    SettleBackToTheBankruptcy();
    // The figures followed the sale: covered what the cash rose by, continuing still refused.
    EXPECT_EQ(fail.totalSum, debt);
    EXPECT_EQ(fail.closedSum, debt + baker.money());
    EXPECT_EQ(fail.remainSum, -baker.money());
    EXPECT_FALSE(fail.continueButton()->isEnabled());
    SaveScreenshot(*screen, "bankruptcy_after_shares");

    // The bakery at once, from its row on the balance sheet's assets tab.
    BalanceView& sheet = *ui->balanceView;
    ASSERT_TRUE(sheet.isOn());
    QWidget* assetsTab = sheet.RectOfButton(BalanceState::Active);
    ASSERT_NE(assetsTab, nullptr);
    QTest::mouseClick(assetsTab, Qt::LeftButton);
    Step();
    BalanceRowWidget* bakeryRow = nullptr;
    for (BalanceRowWidget* widget : screen->findChildren<BalanceRowWidget*>()) {
        const BalanceRow* row = sheet.RowOfWidget(widget);
        if (widget->isVisible() && row && row->openCard && row->openCard->id() == "пекарня")
            bakeryRow = widget;
    }
    ASSERT_NE(bakeryRow, nullptr);
    QTest::mouseClick(bakeryRow, Qt::LeftButton);
    Step();
    CardView& card = *ui->cardView;
    ASSERT_TRUE(StepUntil([&] { return card.isOn() && card.alpha() >= 1; }, 80));
    ClickAndStep(card.sellButton());
    // A bankrupt seller has no time to wait for a buyer: the one price that sells at once.
    ASSERT_TRUE(card.uncontestedSellPanel()->isVisible());
    EXPECT_FALSE(card.sellPanel()->isVisible());
    const int64_t atOnce = card.sellPrice();
    ASSERT_GE(afterShares + atOnce, 0) << "the bakery covers the rest";
    ClickAndStep(card.uncontestedConfirmButton());
    SettleBackToTheBankruptcy();
    EXPECT_FALSE(baker.HasCard("пекарня"));
    EXPECT_EQ(baker.money(), afterShares + atOnce);
    EXPECT_EQ(fail.closedSum, debt);
    EXPECT_EQ(fail.remainSum, 0);
    ASSERT_TRUE(fail.continueButton()->isEnabled());
    SaveScreenshot(*screen, "bankruptcy_covered");

    // Going on: the window fades, the log says so, and the turn goes on to the neighbour with the baker still seated.
    ClickAndStep(fail.continueButton());
    ASSERT_TRUE(StepUntil([&] { return !fail.isOn() && GameManager::CurrentPlayer() == neighbour; }, 4000));
    EXPECT_EQ(game->players.size(), 2u);
    EXPECT_FALSE(ui->gameOverView->isOn());
    EXPECT_FALSE(baker.isBankrupt());
    const int32_t passed = neighbour->cellsPassed();
    ASSERT_TRUE(StepUntil([&] { return neighbour->cellsPassed() > passed; }, 2000));
}

}  // namespace
