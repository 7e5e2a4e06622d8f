/*
 * Drives the menu window with clicks, key presses and stepped time, then checks its buttons, its
 * state and the windows it opens or gives way to. The tests reach the windows through ui and the
 * party through game(), and the menu picks its opening state from whether a party or the tutorial
 * is running, so a test sets those up before it opens the menu. Opening and closing take time,
 * hence the 0.6 second waits between a change of window and the next check. Saved games, the wall
 * clock, the link opener and the settings are shared statics, which the tests that depend on them
 * set first.
 */
#include "shell/ShellFixture.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/WallClock.h"
#include "saves/SaveLoad.h"
#include "shell/BoardFieldsSelector.h"
#include "shell/CurrencySetupView.h"
#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "shell/PlayersCountView.h"
#include "shell/SettingsView.h"
#include "support/RecordingLinkOpener.h"
#include "support/screens/Screenshots.h"
#include "tutorial/TutorialManager.h"
#include "ui/DialogYesNo.h"
#include "ui/NotificationView.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Button = MenuView::Button;
using MenuState = MenuView::MenuState;

class MenuViewTest : public ShellFixture {
protected:
    MenuView& menu() const { return *ui->menuView; }
    // Asks the live widgets, not the menu's own list. A null button counts as not shown. Qt
    // reports a button as visible only while its parents are visible too, so a hidden menu gives
    // an empty set. The loop needs the Button values to run from 0 to kButtonCount - 1.
    std::set<Button> Shown() const {
        std::set<Button> shown;
        for (std::size_t i = 0; i < MenuView::kButtonCount; ++i)
            if (QPushButton* button = menu().button(static_cast<Button>(i)); button && button->isVisible())
                shown.insert(static_cast<Button>(i));
        return shown;
    }
    // The wait lets the menu finish appearing, so that later clicks and checks don't meet it half
    // open.
    void OpenMenu() {
        ui->ShowMenu();
        StepSeconds(0.6);
    }
};

// The table is used twice: against the static VisibleButtons, which needs no open menu, and
// against the widgets in each state as the test brings the menu there. Sets are compared whole, so
// one button too many fails just as one missing does.
TEST_F(MenuViewTest, EachStateShowsItsButtonsAndNoOther) {
    const struct {
        MenuState state;
        std::set<Button> shown;
    } cases[] = {
        {MenuState::Main, {Button::StartGame, Button::Settings, Button::Wiki, Button::Achievements, Button::Quit}},
        {MenuState::StartGame, {Button::NewGame, Button::LoadGame, Button::ReplayTutorial, Button::Back}},
        {MenuState::InGame,
         {Button::Continue, Button::SaveGame, Button::LoadGame, Button::RestartGame, Button::Settings, Button::Wiki,
          Button::SendReport, Button::QuitInMenu}},
        {MenuState::InTutorial,
         {Button::Continue, Button::Settings, Button::Wiki, Button::SendReport, Button::QuitInMenu}},
    };
    for (const auto& c : cases) {
        const std::vector<Button> listed = MenuView::VisibleButtons(c.state);
        // Turning the list into a set drops order and duplicates; what counts here is which
        // buttons are listed.
        EXPECT_EQ(std::set<Button>(listed.begin(), listed.end()), c.shown) << static_cast<int>(c.state);
    }
    OpenMenu();
    EXPECT_EQ(menu().currentState(), MenuState::Main);
    EXPECT_EQ(Shown(), cases[0].shown);
    EXPECT_TRUE(SaveScreenshot(canvas(), "MenuView_Main"));
    // StartGame swaps the buttons inside the open menu, so the new set can be read right after the
    // click without stepping time.
    Click(menu().button(Button::StartGame));
    EXPECT_EQ(Shown(), cases[1].shown);
    EXPECT_TRUE(SaveScreenshot(canvas(), "MenuView_StartGame"));
    // The menu is closed before the party starts, so the next opening has to choose its state anew
    // and comes up as InGame.
    ui->HideMenu();
    StepSeconds(0.6);
    StartParty(2);
    OpenMenu();
    EXPECT_EQ(menu().currentState(), MenuState::InGame);
    EXPECT_EQ(Shown(), cases[2].shown);
    EXPECT_TRUE(SaveScreenshot(canvas(), "MenuView_InGame"));
    ui->HideMenu();
    StepSeconds(0.6);
    // The party is still running, and these two flags alone turn the pause menu into the tutorial
    // one: of the eight InGame buttons, SaveGame, LoadGame and RestartGame drop out and five stay.
    TutorialManager::TutorialEnabled = true;
    TutorialManager::instance()->TutorialInProcess = true;
    OpenMenu();
    EXPECT_EQ(Shown(), cases[3].shown);
}

// One key has three meanings, chosen by the menu's state. In Main there is nothing to go back to,
// so the menu stays open; in StartGame it acts as Back; over a running party it closes the menu.
TEST_F(MenuViewTest, EscapeDoesNothingOnTheTitleMenuGoesBackFromStartGameAndClosesThePauseMenu) {
    OpenMenu();
    Key(Qt::Key_Escape);
    StepSeconds(0.6);
    EXPECT_TRUE(menu().isOn());
    EXPECT_EQ(menu().currentState(), MenuState::Main);
    Click(menu().button(Button::StartGame));
    Key(Qt::Key_Escape);
    // One frame is enough here, since going back changes the state of a menu that stays open. The
    // closing further down needs the full wait.
    StepFrames(1);
    EXPECT_EQ(menu().currentState(), MenuState::Main);
    EXPECT_TRUE(menu().isOn());
    ui->HideMenu();
    StepSeconds(0.6);
    StartParty(1);
    OpenMenu();
    Key(Qt::Key_Escape);
    StepSeconds(0.6);
    EXPECT_FALSE(menu().isOn());
    EXPECT_FALSE(menu().IsShowing());
}

// Hiding the menu doesn't reset its state. With no party running, the next opening keeps StartGame
// instead of falling back to Main.
TEST_F(MenuViewTest, TheMenuLeftInStartGameReopensInStartGame) {
    OpenMenu();
    Click(menu().button(Button::StartGame));
    ui->HideMenu();
    StepSeconds(0.6);
    OpenMenu();
    EXPECT_EQ(menu().currentState(), MenuState::StartGame);
}

// Saving is tied to GameState::Waiting. Both guards are tested: the button's enabled flag, which
// follows the game while the menu is open, and the SaveGame method itself.
TEST_F(MenuViewTest, SaveGameIsEnabledOnlyWhileThePartyWaitsAndFollowsTheStateWhileOpen) {
    StartParty(1);
    OpenMenu();
    EXPECT_TRUE(menu().button(Button::SaveGame)->isEnabled());
    // The state is written straight into the game with no call to the menu, so the button can
    // learn of it only when the next frame runs.
    game()->state = GameState::Moving;
    StepFrames(1);
    EXPECT_FALSE(menu().button(Button::SaveGame)->isEnabled());
    const std::size_t saves = SaveLoad::savedGames.size();
    // Called directly, because a disabled button would swallow a click and leave the method's own
    // refusal untested. An unchanged number of saves shows that it refused.
    menu().SaveGame();
    EXPECT_EQ(SaveLoad::savedGames.size(), saves);
    game()->state = GameState::Waiting;
    StepFrames(1);
    // A fatal check: if the button were still disabled, the click below would do nothing and the
    // count after it would fail for a misleading reason.
    ASSERT_TRUE(menu().button(Button::SaveGame)->isEnabled());
    Click(menu().button(Button::SaveGame));
    EXPECT_EQ(SaveLoad::savedGames.size(), saves + 1);
    // The save is in the list at once, while the menu that closes itself after saving needs time
    // to go.
    StepSeconds(0.6);
    EXPECT_FALSE(menu().isOn());
}

// Runs once without a party and once with a changed one. The first round expects
// question_quitText, the second question_quitTextInGame, and No leads back to the menu in both.
TEST_F(MenuViewTest, QuitAsksWithTheTextOfTheTitleOrThePauseMenuAndNoBringsTheMenuBack) {
    for (const bool party : {false, true}) {
        if (party) {
            StartParty(1);
            // A turn's change since the party's first autosave.
            GameManager::CurrentPlayer()->moneyOp(500, false);
        }
        OpenMenu();
        // The title menu's button; the pause menu has none, but its quit asks in its own words.
        if (party)
            menu().QuitGame();
        else
            Click(menu().button(Button::Quit));
        StepFrames(1);
        ASSERT_TRUE(ui->dialogYesNoView->isOn());
        EXPECT_EQ(ui->dialogYesNoView->text,
                  Localization::StringForKey(party ? "question_quitTextInGame" : "question_quitText"));
        ui->dialogYesNoView->No();
        StepSeconds(0.6);
        EXPECT_TRUE(menu().isOn());
        // Closes the menu that No brought back, so the next round opens it afresh with the party
        // already running.
        ui->HideMenu();
        StepSeconds(0.6);
    }
}

// Right after a save the questions warn of nothing; after a change they warn of the unsaved turn.
TEST_F(MenuViewTest, TheQuitQuestionsWarnOfAnUnsavedTurnOnlyWhenThePartyChangedSinceItsSave) {
    StartParty(2);
    game()->state = GameState::Waiting;
    // Makes the party differ from what its autosave holds; without a change the first question
    // below would have nothing to warn of.
    GameManager::CurrentPlayer()->moneyOp(500, false);
    // One full round trip: open the menu, ask one of the two quit questions, note its text, answer
    // No and close the menu again. It leaves the party as it was, so calls can follow one another
    // and their texts depend only on what happened in between.
    const auto asked = [this](bool toMenu) {
        OpenMenu();
        if (toMenu)
            Click(menu().button(Button::QuitInMenu));
        else
            menu().QuitGame();
        StepFrames(1);
        EXPECT_TRUE(ui->dialogYesNoView->isOn());
        // Copied while the dialog is still up, so the result doesn't depend on what the dialog
        // holds after its answer.
        const std::string text = ui->dialogYesNoView->text;
        ui->dialogYesNoView->No();
        StepSeconds(0.6);
        ui->HideMenu();
        StepSeconds(0.6);
        return text;
    };
    const auto key = Localization::StringForKey;
    EXPECT_EQ(asked(false), key("question_quitTextInGame"));
    EXPECT_EQ(asked(true), key("question_quitToMenuText"));

    // No HideMenu follows, since a successful save closes the menu by itself.
    OpenMenu();
    Click(menu().button(Button::SaveGame));
    StepSeconds(0.6);
    // With everything saved, quitting from a party uses the same plain text as quitting from the
    // title menu.
    EXPECT_EQ(asked(false), key("question_quitText"));
    EXPECT_EQ(asked(true), key("question_quitToMenuTextSaved"));
    // An autosave counts as well.
    GameManager::CurrentPlayer()->moneyOp(-200, false);
    // The 200 taken after the manual save bring the warning back, and the autosave that follows
    // removes it again.
    EXPECT_EQ(asked(false), key("question_quitTextInGame"));
    ASSERT_TRUE(SaveLoad::Autosave());
    EXPECT_EQ(asked(true), key("question_quitToMenuTextSaved"));

    // A party just loaded warns of nothing until it changes, though the autosave written last holds
    // it as it went on after that save.
    const SavedGame manual = SaveLoad::savedGames.back();
    // The autosave was written after the manual save, yet the manual one has to be at the back of
    // the list. Were it the autosave, the load below would test the wrong party.
    ASSERT_FALSE(manual.isAuto);
    ASSERT_TRUE(SaveLoad::LoadGame(manual));
    StepSeconds(0.6);
    EXPECT_EQ(asked(true), key("question_quitToMenuTextSaved"));
    EXPECT_EQ(asked(false), key("question_quitText"));
    // A change of 100 after the load is enough to bring the warning back, so the loaded state has
    // become the new point of comparison.
    GameManager::CurrentPlayer()->moneyOp(100, false);
    EXPECT_EQ(asked(true), key("question_quitToMenuText"));
}

// Yes has to clear the whole party: its state, players, queue and current player, and the Player
// components in the scene.
TEST_F(MenuViewTest, QuitToMenuEndsThePartyWhole) {
    StartParty(2);
    // Puts an action in the queue first, so that the empty queue at the end shows it was cleared
    // and not merely unused.
    game()->Append(QueueItem(QueueItemType::EndOfTurn, SeatOf(GameManager::CurrentPlayer()), nullptr));
    OpenMenu();
    Click(menu().button(Button::QuitInMenu));
    StepFrames(1);
    ui->dialogYesNoView->Yes();
    StepSeconds(0.6);
    EXPECT_EQ(game()->state, GameState::NoGame);
    EXPECT_TRUE(game()->players.empty());
    EXPECT_TRUE(game()->actionsQueue.empty());
    EXPECT_EQ(GameManager::CurrentPlayer(), nullptr);
    // Looks through the scene itself, because an emptied player list wouldn't show that the player
    // objects are gone as well.
    EXPECT_TRUE(Scene::current().findAll<Player>().empty());
    EXPECT_TRUE(menu().isOn());
    EXPECT_EQ(menu().currentState(), MenuState::Main);
}

// The recording opener must be in place before the click, since it notes the address that would
// otherwise go to the system.
TEST_F(MenuViewTest, TheWikiOpensThePagePackagedForTheLanguage) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    OpenMenu();
    Click(menu().button(Button::Wiki));
    ASSERT_EQ(opener.opened.size(), 1u);
    // Searches inside the address, because what stands before Help depends on where the program's
    // files are. For the language "en" it has to contain Help/howToPlay_en.html.
    EXPECT_NE(opener.opened[0].find("Help/howToPlay_" + Localization::currentLanguage() + ".html"), std::string::npos)
        << opener.opened[0];
}

// Presses the same button on a system that opens the page and on one that doesn't. A notice is
// expected only in the second case.
TEST_F(MenuViewTest, TheWikiTellsThePlayerWhenNoProgramOpensThePage) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    const struct {
        bool opens;
        bool notice;
    } systems[] = {{true, false}, {false, true}};
    for (const auto& system : systems) {
        SCOPED_TRACE(system.opens);
        opener.opens = system.opens;
        OpenMenu();
        Click(menu().button(Button::Wiki));
        StepSeconds(0.6);
        EXPECT_EQ(ui->newNotificationView->isOn(), system.notice);
        if (system.notice) {
            EXPECT_EQ(ui->newNotificationView->text, Localization::StringForKey("wikiNotOpened"));
            ui->newNotificationView->Done();
            StepSeconds(0.6);
        }
    }
    // Two rounds, two addresses: the failed attempt was handed to the opener as well.
    EXPECT_EQ(opener.opened.size(), 2u);
}

// Follows the chain from the menu through the currency and the board looks to the seats, then goes
// back and starts again to see which steps are left out the second time.
TEST_F(MenuViewTest, TheFirstNewGameOfAFreshProfileSetsUpTheCurrencyFirstThenTheSeats) {
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = false;
    OpenMenu();
    Click(menu().button(Button::StartGame));
    Click(menu().button(Button::NewGame));
    StepSeconds(0.6);
    ASSERT_TRUE(ui->currencySetupView->isOn());
    EXPECT_FALSE(ui->playersCountView->isOn());
    // Cancelling doesn't break the chain: the next window still opens, and the currency counts as
    // set up from then on.
    ui->currencySetupView->OnCancel();
    StepSeconds(0.6);
    // Then the board looks, while the player has not switched their offer off; then the seats.
    ASSERT_TRUE(ui->boardFieldsSelector->isOn());
    ui->boardFieldsSelector->Done();
    StepSeconds(0.6);
    EXPECT_TRUE(ui->playersCountView->isOn());
    EXPECT_FALSE(menu().isOn());
    // Set up once: the next new game goes straight to the seats.
    SettingsManager::instance()->showBoardsSelector = false;
    // Back leads to the menu in its StartGame state, which is why NewGame can be clicked below
    // without pressing StartGame again.
    ui->playersCountView->Back();
    StepSeconds(0.6);
    Click(menu().button(Button::NewGame));
    StepSeconds(0.6);
    // The test never sets CurrencySetuped back to true itself, so a closed currency window here
    // shows that the first pass did it. The board looks stay away because their offer was just
    // switched off.
    EXPECT_FALSE(ui->currencySetupView->isOn());
    EXPECT_FALSE(ui->boardFieldsSelector->isOn());
    EXPECT_TRUE(ui->playersCountView->isOn());
}

// The question comes before any set-up window, so No can bring back the pause menu with no seats
// opened.
TEST_F(MenuViewTest, ANewGameDuringAPartyAsksFirstAndNoBringsThePauseMenuBack) {
    StartParty(1);
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = true;
    OpenMenu();
    // Called directly, since NewGame is not among the buttons of the InGame state.
    menu().NewGame();
    StepFrames(1);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, Localization::StringForKey("question_newGameTitle"));
    ui->dialogYesNoView->No();
    StepSeconds(0.6);
    EXPECT_TRUE(menu().isOn());
    EXPECT_FALSE(ui->playersCountView->isOn());
}

// Differs from the quit and new game questions: No doesn't bring the menu back but leaves the
// interface Free, so play goes on at once.
TEST_F(MenuViewTest, NoToTheRestartQuestionReturnsToTheGameWithoutTheMenu) {
    StartParty(1);
    OpenMenu();
    Click(menu().button(Button::RestartGame));
    StepSeconds(0.6);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    ui->dialogYesNoView->No();
    StepSeconds(0.6);
    EXPECT_FALSE(menu().isOn());
    EXPECT_EQ(ui->state, UIState::Free);
}

// Restart has to take its seats from the party being played, not from the save with the latest
// date. Both cases leave a two-seat party running while a three-seat party owns the save dated
// 2031.
TEST_F(MenuViewTest, RestartReplaysThisPartysLineUpWhateverTheClockMadeNewest) {
    const QDateTime later(QDate(2031, 5, 1), QTime(20, 0));
    const QDateTime earlier(QDate(2024, 5, 1), QTime(20, 0));
    // Characters 7 and 2 share nothing with the other party's 3, 4 and 5, so a mix-up shows in the
    // number of seats as well as in the cards.
    const std::vector<Seat> thisParty = {{7, "Вера"}, {2, "Лев"}};
    const struct {
        const char* what;
        std::function<void()> start;
    } cases[] = {
        {"a new party started after the clock was set back",
         [&] {
             // The other party is saved in 2031 and the clock then goes back to 2024, so the party
             // started last carries the older date.
             WallClock::Set(later);
             StartParty({{3, "Ира"}, {4, "Олег"}, {5, "Ян"}});
             ASSERT_TRUE(SaveLoad::SaveGame());
             WallClock::Set(earlier);
             StartParty(thisParty);
         }},
        {"a party loaded from a save without its party description",
         [&] {
             WallClock::Set(earlier);
             StartParty(thisParty);
             ASSERT_TRUE(SaveLoad::SaveGame());
             SavedGame older = SaveLoad::savedGames.back();
             // Works on a copy of the record. Without its description, the line-up can't be read
             // from the loaded save and has to come from the players on the board.
             older.gameSession = nullptr;
             WallClock::Set(later);
             StartParty({{3, "Ира"}, {4, "Олег"}, {5, "Ян"}});
             ASSERT_TRUE(SaveLoad::SaveGame());
             ASSERT_TRUE(SaveLoad::LoadGame(older));
             StepSeconds(0.6);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is static and keeps saves from the previous round, which could otherwise be the
        // ones a restart finds.
        SaveLoad::savedGames.clear();
        c.start();
        // A failed ASSERT inside start leaves just that lambda. This check stops the test if the
        // three-seat party is the one on the board.
        ASSERT_EQ(game()->players.size(), thisParty.size());
        const std::string played = game()->gameId;
        OpenMenu();
        Click(menu().button(Button::RestartGame));
        StepSeconds(0.6);
        ASSERT_TRUE(ui->dialogYesNoView->isOn());
        Click(ui->dialogYesNoView->yesButton());
        StepSeconds(0.6);
        ASSERT_EQ(game()->players.size(), thisParty.size());
        for (std::size_t i = 0; i < thisParty.size(); ++i) {
            EXPECT_EQ(game()->players[i]->title, thisParty[i].name);
            EXPECT_EQ(game()->players[i]->ChacaterCardIndx, static_cast<int32_t>(thisParty[i].character));
        }
        // A new id proves that a new party began. With the same seats and names, an ignored
        // restart would pass the other checks.
        EXPECT_NE(game()->gameId, played);
        EXPECT_EQ(game()->state, GameState::Waiting);
        EXPECT_FALSE(menu().isOn());
    }
}

}  // namespace

namespace {

// Adds nothing to the fixture; it takes over the menu helpers and gives the tests below a suite
// name of their own.
class MenuServicesTest : public MenuViewTest {};

TEST_F(MenuServicesTest, TheSettingsButtonOpensTheSettingsAndTheReportButtonMailsAReportOnlyOnYes) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    // Set before the report is sent, because the address of the mail is made from it and checked
    // at the end.
    SettingsManager::supportEmail = "reports@example.org";
    StartParty(1);
    OpenMenu();
    Click(menu().button(Button::Settings));
    StepSeconds(0.6);
    EXPECT_TRUE(ui->settingsView->isOn());
    EXPECT_FALSE(menu().IsShowing());
    ui->settingsView->SaveAndClose();
    StepSeconds(0.6);

    // The opener isn't emptied between rounds, so mails is a running total: 0 after No, then 1
    // after Yes.
    const struct {
        bool yes;
        std::size_t mails;
    } answers[] = {{false, 0}, {true, 1}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.yes);
        OpenMenu();
        Click(menu().button(Button::SendReport));
        StepSeconds(0.6);
        ASSERT_TRUE(ui->dialogYesNoView->isOn());
        Click(answer.yes ? ui->dialogYesNoView->yesButton() : ui->dialogYesNoView->noButton());
        StepSeconds(0.6);
        EXPECT_EQ(opener.opened.size(), answer.mails);
        // Either way the menu stays closed and the game goes on.
        EXPECT_FALSE(menu().IsShowing());
        EXPECT_FALSE(menu().isOn());
        EXPECT_EQ(ui->state, UIState::Free);
    }
    ASSERT_FALSE(opener.opened.empty());
    // rfind with position 0 can match only at the very start, so a result of 0 means the address
    // begins with this text.
    EXPECT_EQ(opener.opened.back().rfind("mailto:reports@example.org", 0), 0u) << opener.opened.back();
}

}  // namespace
