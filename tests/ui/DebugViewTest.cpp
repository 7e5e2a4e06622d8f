/*
 * Checks the debug overlay from its keys and buttons to the game state behind them, and that a
 * release build keeps it hidden and deaf to keys. A test first calls Build to choose the kind of
 * build and make the screen, then usually starts a party and steps frames until a human may throw
 * the dice. Keys go through the shared input record and are acted on in the next frame, while
 * buttons are clicked as widgets. The last suite checks the layout at several screen sizes.
 */
#include "support/PackagedParty.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "config/BuildInfo.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "market/StockDebugView.h"
#include "ui/ButtonPressing.h"
#include "ui/CameraMovement.h"
#include "ui/DebugView.h"
#include "ui/InputRecord.h"
#include "ui/StockDebugPanel.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class DebugViewTest : public ScreenFixture {
protected:
    // Left empty on purpose: the screen must not be made before the test has chosen the kind of
    // build, so Build calls the base SetUp.
    void SetUp() override {}
    void Build(bool debugBuild) {
        BuildInfo build = BuildInfo::Desktop();
        build.debugBuild = debugBuild;
        // Has to come before the base SetUp, because the overlay made there depends on the kind of
        // build.
        BuildInfo::Set(build);
        ScreenFixture::SetUp();
        overlay = ui->debugView;
    }
    void TearDown() override {
        // The build information is global, so it is put back before another test can see it.
        BuildInfo::Reset();
        ScreenFixture::TearDown();
    }
    // Until the dice may be thrown by the current human.
    void UntilDiceWait() {
        GameManager* game = GameManager::instance();
        // All four conditions are needed: the turn waits, no window is open, the dice button can
        // be used, and no camera glide holds the queue. The bound of 2000 frames stops a game that
        // never gets there.
        for (int frame = 0; frame < 2000 && !(game->state == GameState::Waiting && ui->state == UIState::Free &&
                                              ui->turnButton->IsInteractable() && !CameraMovement::super);
             ++frame) {
            // Whatever the last cell opened is answered, as a player would.
            ui->CancelDialogs();
            StepFrames(1);
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with its own checks.
        ASSERT_EQ(ui->state, UIState::Free);
    }
    // Shift held and the digit pressed, as the keyboard gives it.
    static void ShiftDigit(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ShiftModifier) {
        // The digit goes down and up before any frame runs, so the record has to keep the press
        // until the next frame. Shift stays held until ReleaseShift.
        InputRecord& input = InputRecord::Current();
        input.Feed(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier));
        input.Feed(QKeyEvent(QEvent::KeyPress, key, modifiers));
        input.Feed(QKeyEvent(QEvent::KeyRelease, key, modifiers));
    }
    static void ReleaseShift() {
        InputRecord::Current().Feed(QKeyEvent(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier));
    }
    // Frames until the token has walked and the turn is over.
    int CellsWalked(Player& player, int from) {
        const int cells = static_cast<int>(GameManager::instance()->boardCells.size());
        for (int frame = 0; frame < 200 && GameManager::instance()->state == GameState::Moving; ++frame)
            StepFrames(1);
        // Adding the board's size before the remainder handles a walk past the start: on 40 cells,
        // from 38 to 3 is (3 - 38 + 40) % 40 = 5.
        return (player.cellIndex - from + cells) % cells;
    }

    DebugView* overlay = nullptr;
};

TEST_F(DebugViewTest, AReleaseBuildShowsNothingAndTakesNoKey) {
    Build(false);
    ASSERT_NE(overlay, nullptr);
    // In a release build the overlay object still exists, but it is inactive and has no panel.
    EXPECT_FALSE(overlay->gameObject()->isActive());
    EXPECT_EQ(overlay->panel(), nullptr);
    std::vector<Player*> party = StartPackagedParty({false});
    UntilDiceWait();
    // A copy, so it can be compared after the key press; an unchanged cache means no throw was
    // prepared or used up.
    const std::vector<int32_t> cache = party[0]->dicesCache;
    ShiftDigit(Qt::Key_5);
    StepFrames(1);
    EXPECT_EQ(GameManager::instance()->state, GameState::Waiting);
    EXPECT_EQ(party[0]->dicesCache, cache);
    EXPECT_TRUE(overlay->debugText.empty());
}

TEST_F(DebugViewTest, ShiftAndADigitOfTheRowOrTheKeypadWalksThatManyCellsInAHumansDiceWait) {
    Build(true);
    const struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } kCases[] = {{Qt::Key_5, Qt::ShiftModifier},
                  {Qt::Key_Percent, Qt::ShiftModifier},  // what a common layout reports for Shift and 5
                  {Qt::Key_5, Qt::ShiftModifier | Qt::KeypadModifier}};
    std::vector<Player*> party = StartPackagedParty({false});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        // The walk of the round before ends that turn and may open a window, so each key waits for
        // the next free dice throw.
        UntilDiceWait();
        const int from = party[0]->cellIndex;
        ShiftDigit(c.key, c.modifiers);
        StepFrames(1);
        // Shift is let go in the record, so the next round begins with a fresh press of it.
        ReleaseShift();
        // Checked before counting cells: CellsWalked steps no frames unless the game is already
        // moving.
        ASSERT_EQ(GameManager::instance()->state, GameState::Moving);
        EXPECT_EQ(CellsWalked(*party[0], from), 5);
    }
}

TEST_F(DebugViewTest, InAnOpponentsTurnOrWithAnOfferOpenNothingMovesAndTheCacheStays) {
    Build(true);
    std::vector<Player*> party = StartPackagedParty({false, true});
    UntilDiceWait();
    GameManager* game = GameManager::instance();
    // An offered card open: the game waits for its answer.
    auto card = std::make_shared<Card>("кофе");
    card->category = CardCategory::Habit;
    // The state is set by hand together with the open card, so the key meets a game that waits for
    // an answer and not for the dice.
    game->state = GameState::Event;
    ui->ShowEvent(card);
    const std::vector<int32_t> cache = party[0]->dicesCache;
    ShiftDigit(Qt::Key_5);
    StepFrames(1);
    EXPECT_EQ(party[0]->dicesCache, cache);
    EXPECT_EQ(game->state, GameState::Event);
    // The opponent's turn: the interface is blocked.
    ui->eventView->ForceHide();
    game->state = GameState::Waiting;
    game->SeatAsCurrent(party[1]);
    ui->UpdateState();
    ASSERT_EQ(ui->state, UIState::Blocked);
    const std::vector<int32_t> botCache = party[1]->dicesCache;
    // Called directly, without the keyboard, to show that MakeTurn itself refuses while the
    // interface is blocked.
    overlay->MakeTurn(5);
    EXPECT_EQ(party[1]->dicesCache, botCache);
    EXPECT_EQ(game->state, GameState::Waiting);
}

TEST_F(DebugViewTest, AnEmptyDiceCacheIsLoggedAndNothingRolls) {
    Build(true);
    std::vector<Player*> party = StartPackagedParty({false});
    UntilDiceWait();
    party[0]->dicesCache.clear();
    Debug::Capture log;
    // With nothing in the cache to throw from, the call logs the reason and the turn keeps
    // waiting.
    overlay->MakeTurn(4);
    EXPECT_TRUE(log.contains("no dice cache"));
    EXPECT_EQ(GameManager::instance()->state, GameState::Waiting);
}

TEST_F(DebugViewTest, WithoutACurrentPlayerTheTextHasThreeLinesBeforeThePlayers) {
    Build(true);
    StepFrames(1);
    // Compared whole, so the order of the lines and the line break after "Players:" count too.
    EXPECT_EQ(overlay->debugText, "UIState = " + std::string(UIStateName(ui->state)) +
                                      "\nGameState = NoGame\nCamera.super = False\nPlayers:\n");
    ASSERT_NE(overlay->panel(), nullptr);
    EXPECT_TRUE(overlay->panel()->isVisible());
    // The money and debug-method buttons have no one to act on; the saves and the market still act.
    Prefs::SetInt("SomeFlag", 1);
    QTest::mouseClick(overlay->button("MoreGold"), Qt::LeftButton);
    QTest::mouseClick(overlay->button("DebugMethod1"), Qt::LeftButton);
    // DebugMethod1 sets this key when there is a current player, so its absence shows that the
    // click did nothing.
    EXPECT_FALSE(Prefs::HasKey("DivDebug"));
    QTest::mouseClick(overlay->button("ResetSaves"), Qt::LeftButton);
    EXPECT_FALSE(Prefs::HasKey("SomeFlag"));
}

TEST_F(DebugViewTest, EachButtonActsOnTheCurrentPlayer) {
    Build(true);
    std::vector<Player*> party = StartPackagedParty({false});
    UntilDiceWait();
    Player& player = *party[0];
    const int64_t cash = player.money();
    QTest::mouseClick(overlay->button("MoreGold"), Qt::LeftButton);
    EXPECT_EQ(player.money(), cash + 30000);
    QTest::mouseClick(overlay->button("LessGold"), Qt::LeftButton);
    QTest::mouseClick(overlay->button("LessGold"), Qt::LeftButton);
    // One click up and two down, 30000 each: cash + 30000 - 60000 = cash - 30000.
    EXPECT_EQ(player.money(), cash - 30000);
    Debug::Capture log;
    QTest::mouseClick(overlay->button("PokeStock"), Qt::LeftButton);
    QTest::mouseClick(overlay->button("DebugMethod2"), Qt::LeftButton);
    EXPECT_TRUE(log.contains("DebugMethodTwo"));
    QTest::mouseClick(overlay->button("DebugMethod1"), Qt::LeftButton);
    // The button both stores this setting and turns on the stock panel checked below.
    EXPECT_EQ(Prefs::GetInt("DivDebug", 0), 1);
    // The stock debug panel is on, with its face.
    StepFrames(2);
    ASSERT_TRUE(ui->stockDebugView->gameObject()->isActive());
    const StockDebugPanel* panel = ui->stockDebugView->gameObject()->getComponent<StockDebugPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->label(), nullptr);
    EXPECT_TRUE(panel->label()->isVisible());
    // The label shows the view's text unchanged; it is converted because the view keeps a
    // std::string.
    EXPECT_EQ(panel->label()->text().toStdString(), ui->stockDebugView->text);
    EXPECT_FALSE(ui->stockDebugView->text.empty());
    EXPECT_NE(overlay->debugText.find("Подготовка карт - "), std::string::npos);
}

struct ScreenSize {
    int width;
    int height;
};

class DebugViewScreenshots : public DebugViewTest, public testing::WithParamInterface<ScreenSize> {};

TEST_P(DebugViewScreenshots, TheOverlayAndTheStockPanelFitTheLayer) {
    Build(true);
    // The size is changed after the screen is made, so the overlay has to follow a resize and not
    // just be built to fit.
    SetScreenSize(GetParam().width, GetParam().height);
    StartPackagedParty({false, true});
    UntilDiceWait();
    // Turns the stock panel on, so that its label has a size to check; the frames after it give
    // the layout time to settle.
    ui->ShowDivDebug();
    StepFrames(3);
    for (const QWidget* part : {overlay->panel(), overlay->buttonRow()}) {
        ASSERT_NE(part, nullptr);
        // A widget's geometry is in its parent's coordinates, and the canvas rectangle starts at
        // (0, 0), so a part passes only if it lies wholly inside.
        EXPECT_TRUE(canvas().rect().contains(part->geometry()));
    }
    EXPECT_TRUE(overlay->panel()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the board stays the pointer's";
    const QLabel* stock = ui->stockDebugView->gameObject()->getComponent<StockDebugPanel>()->label();
    EXPECT_TRUE(canvas().rect().contains(stock->geometry()))
        << stock->geometry().width() << "x" << stock->geometry().height();
    // The size is part of the file name, so the runs do not overwrite each other's picture.
    EXPECT_TRUE(SaveScreenshot(
        canvas(), "DebugView_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, DebugViewScreenshots,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             // Gives names such as 1280x720; GoogleTest allows only letters,
                             // digits and underscores here, so the sizes are joined with an x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
