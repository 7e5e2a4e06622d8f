#include "FlowCards.h"
#include "PartyFixture.h"

#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "shell/RateUsView.h"
#include "support/Screenshots.h"

#include <QPushButton>
#include <QTest>

namespace {

// A rich character who has won by money at the first month cell, one deep in debt, and a plain one.
constexpr const char* kCharacters = R"({
    "богач": {"UID": 1, "title": {"ru": "Богач", "en": "Tycoon"}, "money": 20000000, "avatar": "1", "cell": 2, "age": 40,
              "dream": "яхта", "gameDifficulty": "Easy", "cards": ["инженер"]},
    "должник": {"UID": 2, "title": {"ru": "Должник", "en": "Debtor"}, "money": -500000, "avatar": "2", "cell": 10,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": []},
    "соседка": {"UID": 3, "title": {"ru": "Соседка", "en": "Neighbour"}, "money": 100000, "avatar": "3", "cell": 20,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]}
})";

class HumanEndingsFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        WriteResources(FlowCards(), kCharacters);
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
    EXPECT_EQ(game->currentPlayerScript, Seat(0));
    // The kick question: the debtor does not play again.
    ASSERT_TRUE(StepUntil([&] { return game->players.size() == 1; }, 100));
    EXPECT_EQ(game->players.front(), neighbour);
    EXPECT_TRUE(Logged("KickPlayer " + debtor));
    const int32_t passed = neighbour->cellsPassed();
    ASSERT_TRUE(StepUntil([&] { return neighbour->cellsPassed() > passed + 10; }, 4000));
    EXPECT_EQ(game->currentPlayerScript, neighbour);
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
    ASSERT_TRUE(StepUntil([&] { return game->currentPlayerScript == Seat(1); }, 400));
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
    EXPECT_EQ(game->currentPlayerScript, neighbour);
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

}  // namespace
