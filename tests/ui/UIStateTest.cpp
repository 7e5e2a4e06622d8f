/*
 * Checks how open windows, the game state, the player's kind and the tutorial combine into one
 * UIState and four button switches, and how input reacts to them. UpdateState works out the state
 * at the moment it is called. If the turn is not free then, a wait carries on over the following
 * frames and switches the dice on once nothing holds them. The tests therefore set up a situation,
 * call UpdateState, and step frames where the wait or the input has to act.
 */
#include "game/EngineFixture.h"
#include "ui/OnWindows.h"

#include "shell/MenuView.h"
#include "tutorial/TutorialManager.h"
#include "ui/ButtonPressing.h"
#include "ui/FadeInOut.h"
#include "ui/InputRecord.h"
#include "ui/NotificationView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/GameOverView.h"
#include "ui/turn/TimeView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class UIStateTest : public OnWindows<EngineFixture> {
protected:
    // The tests start from one seated human in the Waiting state, which with no window open is the
    // free turn. Each test then takes away or adds what it needs.
    void SetUp() override {
        OnWindows::SetUp();
        human = Seat("Анна");
        game->state = GameState::Waiting;
        Frames(1);
    }
    bool Dice() const { return ui->turnButton->IsInteractable(); }
    bool Bank() const { return ui->bankButton->IsInteractable(); }
    bool Stock() const { return ui->stockButton->IsInteractable(); }
    bool Market() const { return ui->marketButton->IsInteractable(); }
    Player* human = nullptr;
};

// The one window a table row opens before UpdateState; None leaves them as SetUp did.
enum class Open { None, Notification, NewNotification, Dividends, Choice, Offer, Time, Menu, GameOver };

// Inputs first, then the expected results. Stock and market share one flag because they are
// expected to agree in every row.
struct StateCase {
    const char* name;
    Open open;
    GameState gameState;
    bool opponent;
    bool tutorial;
    UIState state;
    bool dice;
    bool bank;
    bool stockAndMarket;
};

// The fixture already derives from testing::Test, so only the parameter interface is mixed in;
// TestWithParam would bring a second Test base.
class UpdateStateTable : public UIStateTest, public testing::WithParamInterface<StateCase> {};

TEST_P(UpdateStateTable, TheOpenWindowsAndTheTurnGiveTheStateAndTheButtons) {
    const StateCase c = GetParam();
    human->isBot = c.opponent;
    game->state = c.gameState;
    TutorialManager::TutorialEnabled = c.tutorial;
    switch (c.open) {
        case Open::None:
            break;
        case Open::Notification:
            // The qualified call runs the base class's Show directly and skips any override, so
            // the window counts as open without the content its own way of showing might need.
            ui->notificationView->BaseView::Show();
            break;
        case Open::NewNotification:
            ui->newNotificationView->BaseView::Show();
            break;
        case Open::Dividends:
            ui->dividendsNotificationView->BaseView::Show();
            break;
        case Open::Choice:
            ui->choiceView->BaseView::Show();
            break;
        case Open::Offer:
            ui->eventView->BaseView::Show();
            break;
        case Open::Time:
            ui->timeView->BaseView::Show();
            break;
        case Open::Menu:
            ui->menuView->Show();
            break;
        case Open::GameOver:
            ui->gameOverView->BaseView::Show();
            break;
    }
    // Free does not mean that all buttons are on. An offered card leaves the dice off with the
    // other three on, while the time window takes away the bank alone, and in the tutorial the
    // stock and market too.
    ui->UpdateState();
    EXPECT_EQ(ui->state, c.state);
    EXPECT_EQ(Dice(), c.dice);
    EXPECT_EQ(Bank(), c.bank);
    EXPECT_EQ(Stock(), c.stockAndMarket);
    EXPECT_EQ(Market(), c.stockAndMarket);
    // The block layer comes in for Menu alone: a Blocked state switches the buttons off without
    // it.
    EXPECT_EQ(ui->blockLayerFader->isFadingIn(), c.state == UIState::Menu);
}

// Before the first UpdateState every button is off: the tutorial and menu rows keep them so.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateStateTable,
    testing::Values(
        StateCase{"HumansDiceWait", Open::None, GameState::Waiting, false, false, UIState::Free, true, true, true},
        StateCase{"QueueNotification", Open::Notification, GameState::Waiting, false, false, UIState::Blocked, false,
                  false, false},
        StateCase{"MenuNotice", Open::NewNotification, GameState::Waiting, false, false, UIState::Blocked, false, false,
                  false},
        StateCase{"DividendNotice", Open::Dividends, GameState::Waiting, false, false, UIState::Blocked, false, false,
                  false},
        StateCase{"ChoiceDialog", Open::Choice, GameState::Event, false, false, UIState::Blocked, false, false, false},
        StateCase{"OfferedCard", Open::Offer, GameState::Event, false, false, UIState::Free, false, true, true},
        StateCase{"TokenMoving", Open::None, GameState::Moving, false, false, UIState::Blocked, false, false, false},
        StateCase{"OpponentsTurn", Open::None, GameState::Waiting, true, false, UIState::Blocked, false, false, false},
        StateCase{"TutorialKeepsServices", Open::None, GameState::Waiting, false, true, UIState::Free, true, false,
                  false},
        StateCase{"TimeWindow", Open::Time, GameState::Waiting, false, false, UIState::Free, true, false, true},
        StateCase{"TimeWindowInTutorial", Open::Time, GameState::Waiting, false, true, UIState::Free, true, false,
                  false},
        StateCase{"PauseMenu", Open::Menu, GameState::Waiting, false, false, UIState::Menu, false, false, false},
        StateCase{"GameOverScreen", Open::GameOver, GameState::Event, false, false, UIState::Menu, false, false,
                  false}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

// The first UpdateState is needed to switch the buttons on. Without it they would be off from the
// start, as in the table's PauseMenu row, and the test could not tell "left alone" from "switched
// off".
TEST_F(UIStateTest, APauseMenuOverTheDiceWaitLeavesTheButtonsAsTheyWere) {
    ui->UpdateState();
    ASSERT_TRUE(Dice());
    ui->ShowMenu();
    EXPECT_EQ(ui->state, UIState::Menu);
    EXPECT_TRUE(Dice());
    EXPECT_TRUE(Bank());
}

TEST_F(UIStateTest, APendingWaitSwitchesTheDiceOnWithoutWritingTheState) {
    ui->notificationView->BaseView::Show();
    ui->UpdateState();
    ASSERT_FALSE(Dice());
    // The notification is still open, so the wait runs on through these frames without freeing the
    // dice.
    Frames(3);
    EXPECT_FALSE(Dice());
    ui->notificationView->ForceHide();
    Frames(1);
    EXPECT_TRUE(Dice());
    // The wait switches the dice on but does not touch the state, so Blocked here goes together
    // with a live dice button. Code that needs the current state must call UpdateState first.
    EXPECT_EQ(ui->state, UIState::Blocked);
    // Both outcomes are accepted, since the layer may be on its way out or already switched off.
    EXPECT_TRUE(ui->blockLayerFader->isFadingOut() || !ui->blockLayerFader->gameObject()->isActive());
}

// A menu opening in each of the wait's phases holds the dice until it closes, whatever the
// phase: the turn is free only when all three hold at once.
struct WaitCase {
    const char* name;
    // What keeps the turn from being free when the wait starts.
    GameState gameState;
    bool notification;
};

// The rows start the wait with a moving token, with a blocking window, and with both at once.
class WaitFreeStateTable : public UIStateTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaitFreeStateTable, AMenuOpenedDuringTheWaitHoldsTheDiceUntilItCloses) {
    const WaitCase c = GetParam();
    game->state = c.gameState;
    if (c.notification)
        ui->notificationView->BaseView::Show();
    ui->UpdateState();
    ASSERT_FALSE(Dice());
    Frames(2);
    ui->menuView->Show();
    // The wait begun by the first UpdateState is still pending. This second call writes Menu and
    // must neither end that wait nor let it finish under the menu.
    ui->UpdateState();
    ASSERT_EQ(ui->state, UIState::Menu);
    // The cause goes while the menu is open.
    game->state = GameState::Waiting;
    ui->notificationView->ForceHide();
    // Game state and notification are both clear by now, so across these ten frames the menu is
    // all that holds the dice.
    Frames(10);
    EXPECT_FALSE(Dice());
    EXPECT_FALSE(ui->blockLayerFader->isFadingOut());
    ui->menuView->ForceHide();
    Frames(1);
    EXPECT_TRUE(Dice());
}

INSTANTIATE_TEST_SUITE_P(Phases, WaitFreeStateTable,
                         testing::Values(WaitCase{"WhileTheTokenMoves", GameState::Moving, false},
                                         WaitCase{"WhileAWindowBlocks", GameState::Waiting, true},
                                         WaitCase{"WhileBoth", GameState::Event, true}),
                         [](const testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

TEST_F(UIStateTest, EscapeOpensTheMenuUnlessTheStateIsMenu) {
    // Starts from Blocked to show that a blocking window does not keep Escape from opening the
    // menu.
    ui->notificationView->BaseView::Show();
    ui->UpdateState();
    ASSERT_EQ(ui->state, UIState::Blocked);
    InputRecord::Current().KeyPressed(Qt::Key_Escape);
    Frames(1);
    EXPECT_TRUE(ui->menuView->isOn());
    EXPECT_EQ(ui->state, UIState::Menu);
    // Released first, so that the second press counts as a new one.
    InputRecord::Current().KeyReleased(Qt::Key_Escape);
    // Hide fades where ForceHide does not, and the test needs that gap: the window is already off
    // while the state is still Menu.
    ui->menuView->Hide();
    InputRecord::Current().KeyPressed(Qt::Key_Escape);
    Frames(1);
    // Still Menu until the hide's fade ends: the Escape does not reopen it.
    EXPECT_FALSE(ui->menuView->isOn());
}

TEST_F(UIStateTest, SpaceRollsTheDiceOnlyWhileTheButtonTakesPresses) {
    // The same key is pressed twice and only isBot differs. UpdateState follows each change so
    // that the button matches the player before Space is read.
    human->isBot = true;
    ui->UpdateState();
    InputRecord::Current().KeyPressed(Qt::Key_Space);
    Frames(1);
    EXPECT_EQ(game->state, GameState::Waiting);
    InputRecord::Current().KeyReleased(Qt::Key_Space);
    human->isBot = false;
    ui->UpdateState();
    ASSERT_TRUE(Dice());
    InputRecord::Current().KeyPressed(Qt::Key_Space);
    Frames(1);
    EXPECT_NE(game->state, GameState::Waiting);
    EXPECT_EQ(ui->turnButton->contentRaise(), 0);
}

TEST_F(UIStateTest, TheMouseButtonSetsTheCursor) {
    InputRecord::Current().MousePressed(0);
    // The press is only recorded; the cursor state is read after a frame has picked it up.
    Frames(1);
    EXPECT_EQ(ui->cursorState, CursorState::Click);
    InputRecord::Current().MouseReleased(0);
    Frames(1);
    EXPECT_EQ(ui->cursorState, CursorState::Default);
}

}  // namespace
