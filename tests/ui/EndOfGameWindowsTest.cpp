/*
 * Follows the end of a party through its windows: the bankruptcy sums, the game-over screen with
 * its chart and analytics, the way out to the menu or the load window, and the rating offer. The
 * tests start a party, set the current player's cash or age to a chosen value, open a window and
 * compare its public fields and buttons. Fades are passed by stepping time, and figures taken at
 * `Setup` stay fixed while later changes of cash move the rest. The last suite saves pictures of
 * the main screens at several sizes.
 */
#include "support/PackagedParty.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "cards/CardsDeck.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "shell/RateUsView.h"
#include "ui/BalanceView.h"
#include "ui/GraphView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"
#include "utils/EventAnalytics.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using GameSettings::GameSettingsManager;

class RecordingAnalytics : public EventAnalytics::Service {
public:
    struct Event {
        std::string name;
        EventAnalytics::Parameters parameters;
    };
    // Only refers to the test's vector, because the service itself is given away to EventAnalytics
    // and the test still has to read the events. The vector must outlive the logging.
    explicit RecordingAnalytics(std::vector<Event>& events) : events_(events) {}
    void LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters) override {
        events_.push_back({name, parameters});
    }

private:
    std::vector<Event>& events_;
};

// A party of humans (or opponents) of the packaged characters on the game screen.
class EndOfGameWindowsTest : public ScreenFixture {
protected:
    // One entry per seat: false for a human, true for an opponent played by the game.
    void StartParty(std::vector<bool> bots) {
        game = GameManager::instance();
        StartPackagedParty(bots);
        StepFrames(2);
    }
    Player* Current() const { return GameManager::CurrentPlayer(); }
    // Sets the current player's cash to exactly that.
    void SetCash(int64_t cash) { Current()->moneyOp(cash - Current()->money(), false); }
    void Click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    GameManager* game = nullptr;
};

TEST_F(EndOfGameWindowsTest, TheBankruptcyFiguresFollowTheCashIn64Bits) {
    StartParty({false});
    // The total is the debt at setup, the remainder is the debt now, and the closed part is their
    // difference but never below zero. From -1000 to -400: 1000 in total, 400 remain, 600 closed.
    // Falling to -1500 leaves 1500 and closes 0, not -500. The last row uses 2^24 + 1, the first
    // whole number a float cannot hold, so any rounding through one shows up.
    const struct Case {
        const char* name;
        int64_t cashAtSetup, cashNow;
        int64_t total, closed, remain;
        bool canContinue;
    } cases[] = {
        {"worked example, part sold", -1000, -400, 1000, 600, 400, false},
        {"worked example, all sold", -1000, 100, 1000, 1000, 0, true},
        {"cash exactly 0", -1000, 0, 1000, 1000, 0, true},
        {"cash falling further", -1000, -1500, 1000, 0, 1500, false},
        {"no bankruptcy", 50, 50, 0, 0, 0, true},
        {"a debt past single precision", -16'777'217, 0, 16'777'217, 16'777'217, 0, true},
    };
    FailView& fail = *ui->failView;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cash has to be set before `Setup`, which takes the total from it; only the second
        // change, after LetsDoIt, counts as progress.
        SetCash(c.cashAtSetup);
        fail.Setup();
        fail.LetsDoIt();
        SetCash(c.cashNow);
        Current()->UpdateBalance();  // the balance notice refreshes the window
        EXPECT_EQ(fail.totalSum, c.total);
        EXPECT_EQ(fail.closedSum, c.closed);
        EXPECT_EQ(fail.remainSum, c.remain);
        EXPECT_EQ(fail.continueInteractable, c.canContinue);
        EXPECT_EQ(fail.remainSumLabel()->text().toStdString(), Localization::units::CurrencyFormat(c.remain));
    }
}

TEST_F(EndOfGameWindowsTest, GivingUpShowsTheLossScreenAfterTheFadeAndASecondPressDoesNothing) {
    StartParty({false});
    SetCash(-5000);
    ui->failView->Setup();
    ui->failView->Show();
    StepSeconds(0.6);
    Click(ui->failView->letsDoItButton());
    EXPECT_FALSE(ui->failView->letsDoItButton()->isVisible());
    EXPECT_TRUE(ui->failView->continueButton()->isVisible());
    // The debt is still whole, so the button for going on is shown but cannot be pressed.
    EXPECT_FALSE(ui->failView->continueButton()->isEnabled());
    Click(ui->failView->giveUpButton());
    Click(ui->failView->giveUpButton());
    // Still inside the fade of the bankruptcy window: the loss screen may not appear before it
    // ends, and by 0.6 s it must be on.
    StepSeconds(0.25);
    EXPECT_FALSE(ui->gameOverView->isOn());
    StepSeconds(0.35);
    EXPECT_TRUE(ui->gameOverView->isOn());
    EXPECT_FALSE(ui->gameOverView->wasWin);
}

TEST_F(EndOfGameWindowsTest, TheGameOverTextsComeInTheirOrder) {
    StartParty({false});
    const struct Case {
        bool win, money, byAge;
    } cases[] = {
        {true, false, false}, {false, false, false}, {true, true, true}, {false, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.win) + std::to_string(c.money) + std::to_string(c.byAge));
        // Cash and age are put exactly on their limits, so the texts must treat reaching a limit
        // as meeting it.
        SetCash(c.money ? SettingsManager::totalMoneyForWin : 0);
        Current()->Age = c.byAge ? SettingsManager::ageForRetirement : 30;
        ui->gameOverView->Setup(c.win);
        const std::string& text = ui->gameOverView->description;
        const std::string moneyLine = Localization::StringForKey("gameover_money") + "\n";
        const std::string ageLine = Localization::StringForKey("gameover_byAge") + "\n";
        // The money line comes before the age line, and each is left out when its condition is not
        // met; with neither, the expected start is empty.
        std::string expectedStart = (c.money ? moneyLine : "") + (c.byAge ? ageLine : "");
        EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
        EXPECT_NE(text.size(), expectedStart.size()) << "the main text follows";
        // `Setup` alone does not show the screen, so the question is whether the button would be
        // visible within its root. It is offered after a loss only.
        EXPECT_EQ(ui->gameOverView->restartButton()->isVisibleTo(ui->gameOverView->root()), !c.win);
    }
}

TEST_F(EndOfGameWindowsTest, ASecondShowingHasSixRowsAgainWithTheFirstOnShowAndReportsTheResult) {
    std::vector<RecordingAnalytics::Event> events;
    EventAnalytics::SetService(std::make_unique<RecordingAnalytics>(events));
    StartParty({false});
    // A custom character is reported as "Custom" below, whatever the card is called.
    CardsDeck::instance()->characterCards.at(0).IsCustom = true;
    // A stored 5 is reported as 1 in the event checked below.
    Current()->variables.insert_or_assign("депрессия", 5);
    ui->gameOverView->Show(false);
    // Showing the screen twice must rebuild the rows, not add six more, and must select the first
    // row again.
    ui->gameOverView->Show(true);
    GameOverView& over = *ui->gameOverView;
    ASSERT_EQ(over.rows().size(), 6u);
    // Looks at the widgets themselves: old rows left on the screen would be counted here even if
    // `rows()` listed only the new ones.
    EXPECT_EQ(over.root()->findChildren<QPushButton*>("SeriesRow").size(), 6);
    EXPECT_EQ(over.selectedRow, 0);
    EXPECT_TRUE(over.rows()[0]->property("selected").toBool());
    EXPECT_FALSE(over.rows()[1]->property("selected").toBool());
    Click(over.rows()[5]);
    EXPECT_EQ(over.selectedRow, 5);
    EXPECT_EQ(over.graphTitle, Localization::StringForKey("balance_time"));

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Loss");
    EXPECT_EQ(events[1].name, "Win");
    // Searches the second event, the win. An absent key gives the text "missing", so the
    // comparison fails with a readable value.
    const auto value = [&](const std::string& key) -> EventAnalytics::Value {
        for (const auto& [name, v] : events[1].parameters)
            if (name == key)
                return v;
        return std::string("missing");
    };
    EXPECT_EQ(value("персонаж"), EventAnalytics::Value(std::string("Custom")));
    EXPECT_EQ(value("депрессия"), EventAnalytics::Value(int64_t{1}));
    EXPECT_EQ(value("сложность"), EventAnalytics::Value(std::string(GameDifficultyName(Current()->Difficulty))));
}

TEST_F(EndOfGameWindowsTest, TheMoneyChartShowsTheMonthsOfNegativeCashOnAScaleBelowZero) {
    StartParty({false});
    for (const int64_t cash : {int64_t{-20000}, int64_t{-50000}, int64_t{15000}}) {
        SetCash(cash);
        Current()->MakeSnapForHistory();
    }
    // Changed after the last snapshot, so the chart has to add the present cash as its end point:
    // five points, four segments.
    SetCash(-5000);
    ui->gameOverView->Show(false);
    StepSeconds(0.6);
    const GraphChart& chart = ui->gameOverView->graph()->chart();
    // The start, three months and the end, the lowest month at the bottom of the line.
    ASSERT_EQ(chart.segments.size(), 4u);
    EXPECT_EQ(chart.bottom, -50000);
    ASSERT_EQ(chart.labels.size(), 11u);
    EXPECT_LT(chart.labels.front().value, 0);
    EXPECT_GT(chart.labels.back().value, 0);
    // Neighbouring labels must read differently; a scale whose steps round to the same caption
    // would be useless to the player.
    for (std::size_t i = 1; i < chart.labels.size(); ++i)
        EXPECT_NE(chart.labels[i].text, chart.labels[i - 1].text) << i;
}

TEST_F(EndOfGameWindowsTest, LeavingTheScreenKicksOrEndsThePartyAndPutsTheSheetBack) {
    const struct Case {
        bool load, otherHuman, win;
    } cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.load) + std::to_string(c.otherHuman) + std::to_string(c.win));
        // The second seat is an opponent unless the case asks for another human.
        StartParty({false, !c.otherHuman});
        ui->ShowGameOver(c.win);
        StepSeconds(0.6);
        GameOverView& over = *ui->gameOverView;
        Click(c.load ? over.loadButton() : over.menuButton());
        StepSeconds(0.6);
        EXPECT_FALSE(over.isOn());
        // With another human left the party goes on without the leaver, and even the load button
        // opens no load window. Otherwise the party ends, and the button pressed decides between
        // the load window and the menu.
        if (c.otherHuman) {
            EXPECT_NE(game->state, GameState::NoGame);
            EXPECT_FALSE(ui->loadGameView->isOn());
        } else {
            EXPECT_EQ(game->state, GameState::NoGame);
            EXPECT_EQ(ui->loadGameView->isOn(), c.load);
            EXPECT_EQ(ui->menuView->IsShowing(), !c.load);
        }
        // The rating dialog only after a win, once the screen has faded out.
        EXPECT_EQ(ui->rateUsView->isOn(), c.win);
        // Closes whatever this case opened and drops the party, as the next case starts a new one
        // in the same game and checks the same windows.
        ui->HideMenu();
        ui->rateUsView->ForceHide();
        ui->loadGameView->ForceHide();
        game->ResetParty();
        StepFrames(2);
    }
}

TEST_F(EndOfGameWindowsTest, TheRatingDialogWaitsForTheFourthOfferAfterLaterAndNeverAfterNever) {
    GameSettings::GameSettings& profile = GameSettingsManager::Settings();
    // State 2 suppresses the dialog altogether, whatever the counter says.
    profile.RateUsState = 2;
    ui->ShowRateUs();
    EXPECT_FALSE(ui->rateUsView->isOn());
    profile.RateUsState = 1;
    profile.RateUsHintCounter = 0;
    // In state 1 the first three offers only raise the counter. The fourth finds it at 3, shows
    // the dialog and leaves the counter there.
    for (int offer = 1; offer <= 3; ++offer) {
        ui->ShowRateUs();
        EXPECT_FALSE(ui->rateUsView->isOn()) << offer;
    }
    ui->ShowRateUs();
    EXPECT_TRUE(ui->rateUsView->isOn());
    EXPECT_EQ(profile.RateUsHintCounter, 3);
    ui->rateUsView->ForceHide();
    // In state 0 a single offer is enough.
    profile.RateUsState = 0;
    ui->ShowRateUs();
    EXPECT_TRUE(ui->rateUsView->isOn());
}

struct ScreenSize {
    int width, height;
};

class EndOfGameScreenshots : public EndOfGameWindowsTest, public testing::WithParamInterface<ScreenSize> {};

TEST_P(EndOfGameScreenshots, BothBankruptcyStepsAndBothGameOverScreensFitTheLayer) {
    // Set before the party starts, so that the windows are laid out for this size from the
    // beginning.
    SetScreenSize(GetParam().width, GetParam().height);
    StartParty({false});
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    // Steps past the fade first, so the picture shows a settled window. The ASSERT leaves only
    // this lambda, so the pictures after a failed one are still attempted.
    const auto shoot = [&](BaseView& view, const std::string& name) {
        StepSeconds(0.6);
        ASSERT_NE(view.root(), nullptr);
        EXPECT_TRUE(canvas().rect().contains(view.root()->geometry())) << name;
        EXPECT_TRUE(SaveScreenshot(canvas(), name + "_" + size));
    };
    SetCash(-120000);
    ui->failView->Setup();
    ui->failView->Show();
    shoot(*ui->failView, "FailView_step1");
    ui->failView->LetsDoIt();
    shoot(*ui->failView, "FailView_step2");
    ui->failView->ForceHide();
    // Two years of history rising from -40000 to 305000. The cash turns positive in month 3, so
    // the chart is drawn with values on both sides of zero.
    for (int month = 0; month < 24; ++month) {
        SetCash(month * 15000 - 40000);
        Current()->MakeSnapForHistory();
    }
    ui->ShowGameOver(true);
    shoot(*ui->gameOverView, "GameOverView_win");
    ui->gameOverView->ListItemSelected(2);
    shoot(*ui->gameOverView, "GameOverView_win_expenses");
    // Taken off at once, so the loss screen opens afresh and not over the win.
    ui->gameOverView->ForceHide();
    ui->ShowGameOver(false);
    shoot(*ui->gameOverView, "GameOverView_loss");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndOfGameScreenshots,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}));

}  // namespace
