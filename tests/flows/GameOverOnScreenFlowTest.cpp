// The game-over screen as a player meets it on the real game screen, after looking at the balance
// sheet and the game log as players do: on every road to it the screen stands fully shown over
// every panel, and each of its buttons and keys answers when pressed where the player sees it, in
// both languages.
#include "EndingCharacters.h"
#include "FlowCards.h"
#include "PartyFixture.h"

#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowCoverChecks.h"
#include "ui/BalanceView.h"
#include "ui/DebugView.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"

#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace {

class GameOverOnScreenFixture : public PartyFixture {
protected:
    void SetUpOnScreen(const std::string& inLanguage) {
        PartyFixture::SetUp();
        WriteResources(FlowCards(), kEndingCharacters);
        // The screens' own texts in both languages: their length decides what fits where.
        std::ifstream table(std::filesystem::path(LIFEGAME_SOURCE_DATA_DIR) / "Database/newLocalization.csv");
        resources.write("Database/newLocalization.csv", std::string(std::istreambuf_iterator<char>(table), {}));
        screenSize = QSize(1280, 720);
        language = inLanguage;
        script.answerEndings = false;
        script.waitForFadeIn = true;
    }

    // The party seated; before the first roll the player looks at the balance sheet's assets and
    // at the game log, pressing them where they lie.
    void StartAndLookAtThePanels(const std::vector<int32_t>& characters, const std::vector<bool>& bots = {}) {
        script.throwDice = false;
        StartParty(characters, bots);
        // The testers' overlay stays off, as a player's build has it.
        ui->debugView->gameObject()->setActive(false);
        ASSERT_TRUE(StepUntil([&] { return ui->balanceView->isOn() && ui->balanceView->alpha() >= 1; }, 80));
        QWidget* assets = ui->balanceView->RectOfButton(BalanceState::Active);
        ASSERT_NE(assets, nullptr);
        PressAndStep(*assets);
        PressAndStep(*LogView::instance()->panel());
        script.throwDice = true;
    }

    void PressAndStep(QWidget& widget) {
        ASSERT_TRUE(widget.isVisible()) << widget.objectName().toStdString();
        ClickThroughWindow(widget);
        Step();
    }

    // Nothing lies over the window and every button of it is reached where it is drawn.
    void ExpectInFront(BaseView& view, const std::string& picture) {
        ASSERT_TRUE(StepUntil([&] { return view.isOn() && view.alpha() >= 1; }, 400))
            << view.gameObject()->name() << " did not come up";
        for (const std::string& fault : WindowCoverFaults(*view.root()))
            ADD_FAILURE() << fault;
        SaveScreenshot(*screen, "game_over_on_screen/" + picture + "_" + language);
    }

    // The bankruptcy window answered by its buttons as the player presses them: the debt cannot
    // be covered, so the player gives up.
    void GiveUpTheBankruptcy() {
        FailView& fail = *ui->failView;
        ExpectInFront(fail, "bankruptcy_step1");
        PressAndStep(*fail.letsDoItButton());
        ASSERT_TRUE(StepUntil([&] { return fail.giveUpButton()->isVisible(); }, 80));
        ExpectInFront(fail, "bankruptcy_step2");
        PressAndStep(*fail.giveUpButton());
    }

    // Each series row shows its chart when pressed.
    void PressEveryChartRow(GameOverView& over) {
        ASSERT_EQ(over.rows().size(), 6u);
        for (std::size_t row = over.rows().size(); row-- > 0;) {
            PressAndStep(*over.rows()[row]);
            EXPECT_EQ(over.selectedRow, static_cast<int32_t>(row));
        }
    }

    void PressKey(Qt::Key key) {
        QTest::keyClick(screen.get(), key);
        Step();
    }
};

// The ways out of the loss screen after a bankruptcy given up by a human who plays alone.
enum class WayOut { MenuButton, LoadButton, RestartButton, EscapeKey, ReturnKey };

std::string WayOutName(WayOut way) {
    switch (way) {
        case WayOut::MenuButton:
            return "MenuButton";
        case WayOut::LoadButton:
            return "LoadButton";
        case WayOut::RestartButton:
            return "RestartButton";
        case WayOut::EscapeKey:
            return "EscapeKey";
        case WayOut::ReturnKey:
            return "ReturnKey";
    }
    return "?";
}

class GameOverWaysOutFlowTest : public GameOverOnScreenFixture,
                                public testing::WithParamInterface<std::tuple<const char*, WayOut>> {
protected:
    void SetUp() override { SetUpOnScreen(std::get<0>(GetParam())); }
};

TEST_P(GameOverWaysOutFlowTest, TheLossScreenAfterABankruptcyGivenUpStandsInFrontAndEachWayOutLeadsOn) {
    const WayOut way = std::get<1>(GetParam());
    StartAndLookAtThePanels({kDebtor});
    GiveUpTheBankruptcy();
    GameOverView& over = *ui->gameOverView;
    ExpectInFront(over, "loss_" + WayOutName(way));
    EXPECT_FALSE(over.wasWin);
    PressEveryChartRow(over);
    switch (way) {
        case WayOut::MenuButton:
        case WayOut::EscapeKey:
        case WayOut::ReturnKey:
            if (way == WayOut::MenuButton)
                PressAndStep(*over.menuButton());
            else
                PressKey(way == WayOut::EscapeKey ? Qt::Key_Escape : Qt::Key_Return);
            ASSERT_TRUE(StepUntil([&] { return !over.isOn() && ui->menuView->IsShowing(); }, 200));
            ExpectInFront(*ui->menuView, "title_menu_after_" + WayOutName(way));
            EXPECT_EQ(game->state, GameState::NoGame);
            break;
        case WayOut::LoadButton:
            PressAndStep(*over.loadButton());
            ExpectInFront(*ui->loadGameView, "saved_games_after_loss");
            EXPECT_FALSE(over.isOn());
            EXPECT_TRUE(game->players.empty());
            break;
        case WayOut::RestartButton: {
            // Asked first: "no" leaves the screen as it was, with its keys still its own.
            script.answerQuestions = false;
            PressAndStep(*over.restartButton());
            DialogYesNo& question = *ui->dialogYesNoView;
            ExpectInFront(question, "restart_question");
            PressAndStep(*question.noButton());
            ASSERT_TRUE(StepUntil([&] { return !question.isOn() && question.alpha() <= 0; }, 80));
            EXPECT_TRUE(over.isOn());
            ExpectInFront(over, "loss_after_no");
            PressAndStep(*over.restartButton());
            ExpectInFront(question, "restart_question_again");
            PressAndStep(*question.yesButton());
            // The party of the newest save plays again from its start, the sheet back with the panels.
            ASSERT_TRUE(StepUntil([&] { return !over.isOn() && over.alpha() <= 0; }, 200));
            ASSERT_EQ(game->players.size(), 1u);
            EXPECT_NE(game->state, GameState::NoGame);
            EXPECT_FALSE(ui->balanceViewInMenu());
            EXPECT_EQ(Seat(0)->money(), -500000);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWays, GameOverWaysOutFlowTest,
                         testing::Combine(testing::Values("en", "ru"),
                                          testing::Values(WayOut::MenuButton, WayOut::LoadButton, WayOut::RestartButton,
                                                          WayOut::EscapeKey, WayOut::ReturnKey)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + WayOutName(std::get<1>(info.param));
                         });

// The roads to the game-over screen, with one human or several and with computer opponents.
struct Road {
    const char* name;
    std::vector<int32_t> characters;
    std::vector<bool> bots;
    bool bankruptcy;
    // Another human plays on after the menu button.
    bool partyGoesOn;
};

class GameOverRoadsFlowTest : public GameOverOnScreenFixture,
                              public testing::WithParamInterface<std::tuple<const char*, Road>> {
protected:
    void SetUp() override { SetUpOnScreen(std::get<0>(GetParam())); }
};

TEST_P(GameOverRoadsFlowTest, TheGameOverScreenStandsInFrontAndItsMenuButtonLeadsOn) {
    const Road& road = std::get<1>(GetParam());
    StartAndLookAtThePanels(road.characters, road.bots);
    Player* ending = Seat(0);
    if (road.bankruptcy)
        GiveUpTheBankruptcy();
    GameOverView& over = *ui->gameOverView;
    ExpectInFront(over, std::string("road_") + road.name);
    EXPECT_EQ(GameManager::CurrentPlayer(), ending);
    PressEveryChartRow(over);
    PressAndStep(*over.menuButton());
    if (road.partyGoesOn) {
        // The kick question is answered no: only the player whose game ended leaves.
        ASSERT_TRUE(StepUntil([&] { return game->players.size() == road.characters.size() - 1; }, 400));
        EXPECT_FALSE(ui->menuView->IsShowing());
        EXPECT_FALSE(ui->balanceViewInMenu());
        Player* next = Seat(0);
        const int32_t passed = next->cellsPassed();
        ASSERT_TRUE(StepUntil([&] { return next->cellsPassed() > passed; }, 2000));
    } else {
        ASSERT_TRUE(StepUntil([&] { return !over.isOn() && ui->menuView->IsShowing(); }, 200));
        EXPECT_EQ(game->state, GameState::NoGame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndRoads, GameOverRoadsFlowTest,
    testing::Combine(
        testing::Values("en", "ru"),
        testing::Values(Road{"WinAlone", {kTycoon}, {}, false, false},
                        Road{"RetirementAlone", {kPensioner}, {}, false, false},
                        Road{"BankruptcyBesideAnOpponent", {kDebtor, kNeighbour}, {false, true}, true, false},
                        Road{"BankruptcyBesideAHuman", {kDebtor, kNeighbour}, {}, true, true})),
    [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

}  // namespace
