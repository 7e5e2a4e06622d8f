/*
 * Drives the booking window and the balance sheet with synthetic mouse events, then checks both
 * the widgets and the player's totals behind them. A booking test gives or removes a card, lets
 * the queue open the window, drags rows between window and sheet, and reads back row state, lit
 * tabs, beeps and amounts. The sheet shows a preview as rows are dropped, while the player's own
 * total changes at the done button. Fades and delays are reached by stepping the scene a set time
 * before the check.
 */
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "FakeAudioSources.h"
#include "config/BuildInfo.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/BalanceRowWidget.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/HudPanel.h"
#include "ui/NotificationView.h"
#include "ui/SoundManager.h"
#include "ui/turn/BankView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

using S = BalanceState;

// The game screen's windows over a human player whose turn it is; bookings come through the real
// action queue and are made by dragging with the pointer, as a person does.
class BookingByDragTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The manager gets its audio sources from the fake's maker, so every effect started later
        // can be counted in the fixture.
        sound = Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker());
        // Beeps() finds beeps by comparing clips with this one, so it must be set before the first
        // drop.
        sound->beepSound = AudioClip{"Sounds/beep", 1};
        game = GameManager::instance();
        player = Scene::current().createObject("Anna")->addComponent<Player>();
        player->title = "Анна";
        game->players.push_back(player);
        game->SeatAsCurrent(player);
        game->state = GameState::Waiting;
        sheet = ui->balanceView;
        ui->ShowHUD();
        // The pools fill a row a frame; the sheet fades in.
        StepSeconds(3);
        // Starting from the common tab means a switch to another tab seen in a test came from the
        // booking itself.
        sheet->UpdateUI(S::Common);
    }

    // The id doubles as the title in both languages. A negative income is an expense, so
    // MakeCard(CardCategory::Habit, "кофе", -300) gives one expense row and, with time and price
    // left at 0, nothing else to book.
    std::shared_ptr<::Card> MakeCard(CardCategory category, const std::string& id, int32_t income, int32_t time = 0,
                                     int32_t price = 0) {
        auto card = std::make_shared<::Card>(id);
        card->category = category;
        card->setIncome(income);
        card->time = time;
        card->setPrice(price);
        card->SetTitleDict(NewLanguageTexts({{"ru", id}, {"en", id}}));
        return card;
    }
    // Runs the queue until the booking window is shown.
    void RunQueue() {
        // Taking or removing a card just queues its booking. The resumed queue first gets two
        // frames to act, then the longer wait brings the window to a state where its rows can be
        // hit.
        game->ResumeQueue();
        StepFrames(2);
        StepSeconds(0.6);
    }
    // Adds up the starts of every source whose present clip is the beep, so one source used twice
    // counts twice. The sum runs from SetUp and is not reset between drops, hence tests expect 1
    // and then 2.
    int Beeps() const {
        int beeps = 0;
        for (std::size_t index = 0; index < sources.effectCount(); ++index)
            if (sources.effect(index).clip() == sound->beepSound)
                beeps += sources.effect(index).starts;
        return beeps;
    }

    // Events go to the native window and not to a chosen widget, so Qt decides what lies under the
    // pointer and a covering widget would take the press.
    QWindow* screen() const { return canvas().windowHandle(); }
    // The centre in canvas coordinates, which the events above use; mapTo needs the canvas to be
    // an ancestor of the widget.
    QPoint Middle(const QWidget* widget) const { return widget->mapTo(&canvas(), widget->rect().center()); }
    // A press on the widget, moves with the button held, and a release at the target.
    void Drag(const QWidget* widget, QPoint target, const std::function<void()>& midway = {}) {
        // The layouts settle first, as between any two frames of the game.
        QApplication::processEvents();
        // Taken after the layout pass, since an earlier point could miss a widget that has moved.
        const QPoint start = Middle(widget);
        QTest::mousePress(screen(), Qt::LeftButton, {}, start);
        // A short first step of 12 pixels, just over Qt's default drag start distance of 10, comes
        // before the long moves.
        QTest::mouseMove(screen(), start + QPoint(12, 0));
        QTest::mouseMove(screen(), (start + target) / 2);
        QTest::mouseMove(screen(), target);
        // When midway runs the pointer is already at the target with the button still down, and
        // one frame has passed. Checks of a tab lit under the pointer belong there, because the
        // release ends that state.
        StepFrames(1);
        if (midway)
            midway();
        QTest::mouseRelease(screen(), Qt::LeftButton, {}, target);
        StepFrames(1);
    }
    // Matches the card object and not its id, and skips hidden rows. Null means no visible row
    // shows the card, which the removal test uses as proof that the row is gone. Look the row up
    // again after each sheet update instead of keeping the pointer.
    BalanceRowWidget* SheetRowOf(const std::shared_ptr<::Card>& card) const {
        for (BalanceRowWidget* row : sheet->root()->findChildren<BalanceRowWidget*>())
            if (row->isVisible() && row->row().openCard == card)
                return row;
        return nullptr;
    }
    // A canvas point that is neither on the booking window nor on the sheet, so a row dropped
    // there counts as wrong.
    QPoint OnTheBoard() const { return QPoint(200, 300); }

    // Held by value, while the pointers below are borrowed: SetUp fills them and nothing here
    // deletes them.
    FakeAudioSources sources;
    SoundManager* sound = nullptr;
    GameManager* game = nullptr;
    Player* player = nullptr;
    BalanceView* sheet = nullptr;
};

// One card gives two rows: income 900 at index 0 and time -160 at index 1. The player's income
// stays 0 until the done button, which unlocks when both rows are booked.
TEST_F(BookingByDragTest, ATakenCardIsBookedByDraggingItsRowsOntoTheirTabs) {
    player->TakeCard(*MakeCard(CardCategory::Work, "инженер", 900, -160), true);
    RunQueue();
    BookkeeperView* view = ui->bookKeeper;
    ASSERT_TRUE(view->isOn());
    ASSERT_EQ(view->rows.size(), 2u);
    EXPECT_EQ(player->income, 0);
    QPushButton* done = view->root()->findChild<QPushButton*>("doneButton");
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(ButtonPressing::Of(done)->IsInteractable());

    // The income row dropped on the income tab while the summary shows: right, and the tab shows.
    Drag(view->rows[0], Middle(sheet->RectOfButton(S::Income)), [&] {
        StepSeconds(0.5);
        EXPECT_NEAR(sheet->FlashOf(S::Income)->alpha(), 0.8f, 1e-4);
        SaveScreenshot(canvas(), "booking_mid_drag_1280x720");
    });
    EXPECT_TRUE(view->_rowsData[0].isDone());
    EXPECT_EQ(sheet->state, S::Income);
    // Row 0 is the tab's heading and row 1 its total. The total is already 900 here although the
    // player's income is not yet raised.
    EXPECT_EQ(sheet->rows[1].value, Localization::units::CurrencyFormat(900));
    EXPECT_EQ(Beeps(), 0);

    // The time row dropped on the sheet away from its tab while another tab shows: wrong.
    Drag(view->rows[1], Middle(sheet->rows.empty() ? sheet->root() : sheet->root()) + QPoint(0, 120));
    // A wrong drop leaves the row unbooked and the open tab as it was. The widget returns to its
    // "content" parent, so the same row can be dragged again below.
    EXPECT_FALSE(view->_rowsData[1].isDone());
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(sheet->state, S::Income);
    StepSeconds(0.5);
    EXPECT_GT(sheet->FlashOf(S::Time)->alpha(), 0.5f);
    EXPECT_EQ(view->rows[1]->parentWidget()->objectName(), "content");

    Drag(view->rows[1], Middle(sheet->RectOfButton(S::Time)));
    EXPECT_TRUE(view->_rowsData[1].isDone());
    EXPECT_TRUE(ButtonPressing::Of(done)->IsInteractable());

    // Paused by hand so that the checks below can see the done button start it again. That happens
    // half a second after the click: not yet at 0.45 s, but by 0.55 s.
    game->PauseQueue();
    QApplication::processEvents();
    QTest::mouseClick(screen(), Qt::LeftButton, {}, Middle(done));
    StepSeconds(0.45);
    EXPECT_FALSE(game->QueueRuns());
    StepSeconds(0.1);
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_EQ(player->income, 900);
    // The card has moved from the preview into the player's total. Were it counted in both, the
    // sheet would show 1800. The four rows are heading, total, category and the card.
    sheet->UpdateUI(S::Income);
    EXPECT_EQ(sheet->rows[1].value, Localization::units::CurrencyFormat(900));
    EXPECT_EQ(sheet->rows.size(), 4u);
}

TEST_F(BookingByDragTest, ATabLitByAWrongDropGoesOutWhenTheBookingEnds) {
    // Must be on before the window opens, because the wizard button clicked below is shown only
    // with this setting.
    SettingsManager::instance()->autoBalance = true;
    player->TakeCard(*MakeCard(CardCategory::BusinessSmall, "киоск", 12000, 0, -900000), true);
    RunQueue();
    BookkeeperView* view = ui->bookKeeper;
    ASSERT_TRUE(view->isOn());
    // The targets run parallel to the rows, so the index of the assets target is also the index of
    // its row. Searching for it keeps the test free of the order in which the card's income and
    // price are listed.
    const auto assets = std::find(view->targets.begin(), view->targets.end(), S::Active);
    ASSERT_NE(assets, view->targets.end());
    QWidget* assetsRow = view->rows[static_cast<std::size_t>(assets - view->targets.begin())];

    // Dropped on the board: a beep, and the assets tab stays marked while the booking is open.
    Drag(assetsRow, OnTheBoard());
    EXPECT_EQ(Beeps(), 1);
    StepSeconds(0.5);
    EXPECT_GT(sheet->FlashOf(S::Active)->alpha(), 0.5f);

    // The auto-fill books the rest; the sheet keeps its tab, and no tab is marked any more.
    QPushButton* wizard = view->root()->findChild<QPushButton*>("wizardButton");
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(wizard->isVisible());
    QApplication::processEvents();
    QTest::mouseClick(screen(), Qt::LeftButton, {}, Middle(wizard));
    StepSeconds(0.6);
    EXPECT_FALSE(view->isOn());
    EXPECT_NE(sheet->state, S::Active);
    for (const S tab : {S::Income, S::Expense, S::Active, S::Passive, S::Time})
        EXPECT_EQ(sheet->FlashOf(tab)->alpha(), 0.0f) << static_cast<int>(tab);
}

// Clicks the bank at once, 0.25 s and 0.6 s after the done button. The bank must open at that
// single click each time, so a fading window may not swallow it.
TEST_F(BookingByDragTest, TheBankOpensAtTheFirstClickAfterTheBookingsDoneAlsoWhileTheWindowFades) {
    QPushButton* bank = ui->hud()->bankButton();
    for (const double fading : {0.0, 0.25, 0.6}) {
        SCOPED_TRACE(fading);
        player->TakeCard(*MakeCard(CardCategory::Habit, "кофе", -300), true);
        RunQueue();
        BookkeeperView* view = ui->bookKeeper;
        ASSERT_TRUE(view->isOn());
        // The card has just one row, so this single drop unlocks the done button.
        Drag(view->rows[0], Middle(sheet->RectOfButton(S::Expense)));
        QPushButton* done = view->root()->findChild<QPushButton*>("doneButton");
        QApplication::processEvents();
        QTest::mouseClick(screen(), Qt::LeftButton, {}, Middle(done));
        StepSeconds(fading);
        QApplication::processEvents();
        QTest::mouseClick(screen(), Qt::LeftButton, {}, Middle(bank));
        StepFrames(1);
        EXPECT_TRUE(ui->bankView->isOn());
        ui->bankView->Hide();
        StepSeconds(1);
        // Each round takes a card with the same id, so the old one goes first. The removal tests
        // pass true as the second argument to get a booking; false here keeps the next round's
        // queue free of one.
        player->RemoveCardWithID("кофе", false, false);
    }
}

TEST_F(BookingByDragTest, ARemovedCardIsBookedByDraggingItsSheetRowsIntoTheWindow) {
    const auto coffee = MakeCard(CardCategory::Habit, "кофе", -300);
    const auto tea = MakeCard(CardCategory::Habit, "чай", -100);
    // Cards put straight into a deck bypass the queue and need no booking, but the totals follow
    // only after UpdateBalance().
    player->decks[CategoryIndex(CardCategory::Habit)].Add(coffee);
    player->decks[CategoryIndex(CardCategory::Habit)].Add(tea);
    player->UpdateBalance();
    sheet->UpdateUI(S::Expense);
    player->RemoveCardWithID("кофе", true, false);
    RunQueue();
    BookkeeperView* view = ui->bookKeeper;
    ASSERT_TRUE(view->isOn());
    sheet->UpdateUI(S::Expense);
    // The card being removed still counts until its row is booked: -300 and -100 make -400.
    EXPECT_EQ(sheet->rows[1].value, Localization::units::CurrencyFormat(-400));

    // Another card's row into the window beeps, and so does the card's own row dropped outside.
    ASSERT_NE(SheetRowOf(tea), nullptr);
    Drag(SheetRowOf(tea), Middle(view->root()));
    EXPECT_EQ(Beeps(), 1);
    Drag(SheetRowOf(coffee), OnTheBoard());
    EXPECT_EQ(Beeps(), 2);
    EXPECT_FALSE(view->_rowsData[0].isDone());
    ASSERT_NE(SheetRowOf(coffee), nullptr);

    Drag(SheetRowOf(coffee), Middle(view->root()));
    EXPECT_TRUE(view->_rowsData[0].isDone());
    EXPECT_EQ(Beeps(), 2);
    // The preview drops the coffee at once, -400 less -300 being -100, and its row leaves the
    // sheet before the booking is finished.
    EXPECT_EQ(sheet->rows[1].value, Localization::units::CurrencyFormat(-100));
    EXPECT_EQ(SheetRowOf(coffee), nullptr);
    SaveScreenshot(canvas(), "booking_removal_done_1280x720");
}

// Lays the sheet out on a small and a large screen and checks that no tab pushes it past the left
// or right edge.
TEST_F(BookingByDragTest, EveryTabOfTheSheet) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1920, 1080}}) {
        SetScreenSize(width, height);
        player->decks[CategoryIndex(CardCategory::Work)].Add(MakeCard(CardCategory::Work, "инженер", 90000, -160));
        player->decks[CategoryIndex(CardCategory::Habit)].Add(MakeCard(CardCategory::Habit, "кофе", -3000, -10));
        player->decks[CategoryIndex(CardCategory::BusinessSmall)].Add(
            MakeCard(CardCategory::BusinessSmall, "киоск", 12000, 0, -900000));
        player->UpdateBalance();
        // Tabs are taken by number, so renumbering BalanceState changes which tabs are covered and
        // what the screenshots are called.
        for (int tab = 1; tab <= 7; ++tab) {
            sheet->UpdateUI(static_cast<S>(tab));
            StepFrames(1);
            QApplication::processEvents();
            EXPECT_GE(sheet->root()->x(), 0);
            EXPECT_LE(sheet->root()->geometry().right(), width);
            SaveScreenshot(canvas(), "balance_tab" + std::to_string(tab) + "_" + std::to_string(width) + "x" +
                                         std::to_string(height));
        }
        // The next size deals the same three cards again; without this they would be listed and
        // counted twice.
        for (auto& set : player->decks)
            set.clear();
    }
}

}  // namespace

namespace {

TEST_F(BookingByDragTest, AWindowIsDraggedByItsFaceAndStaysWhereItIsDropped) {
    ui->ShowNotification(Wording("Новый месяц"), Wording("Текст"), true);
    StepSeconds(0.6);
    QWidget* face = ui->notificationView->root();
    ASSERT_NE(face, nullptr);
    QApplication::processEvents();
    const QPoint before = face->pos();
    // A point of the face's own background, inside its margin.
    const QPoint grip = face->mapTo(&canvas(), QPoint(4, 4));
    QTest::mousePress(screen(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(screen(), grip + QPoint(12, 0));
    QTest::mouseMove(screen(), grip + QPoint(100, 50));
    QTest::mouseRelease(screen(), Qt::LeftButton, {}, grip + QPoint(100, 50));
    // The window follows the whole way from the press, the first 12 pixels included. No frame is
    // stepped before this check, so the mouse events alone must move it.
    EXPECT_EQ(face->pos(), before + QPoint(100, 50));
    // Back in its own layer once dropped.
    EXPECT_EQ(face->parentWidget(), UIManager::canvas(ScreenLayer::Windows));
}

}  // namespace

namespace {

TEST_F(BookingByDragTest, OnAHandheldTheListWidensWhileARemovalIsBooked) {
    BuildInfo handheld = BuildInfo::Desktop();
    handheld.handheld = true;
    // This replaces the build info for the whole process, hence the Reset() at the end.
    BuildInfo::Set(handheld);
    auto* scroll = sheet->root()->findChild<QWidget*>("scrollRect");
    ASSERT_NE(scroll, nullptr);
    // Updated after the switch to handheld, so the width measured next is laid out for that build.
    sheet->UpdateUI(S::Expense);
    EXPECT_EQ(scroll->width(), BalanceView::kListWidth + BalanceView::kScrollWidthOffset);
    const auto coffee = MakeCard(CardCategory::Habit, "кофе", -300);
    player->decks[CategoryIndex(CardCategory::Habit)].Add(coffee);
    player->UpdateBalance();
    player->RemoveCardWithID("кофе", true, false);
    RunQueue();
    ASSERT_TRUE(ui->bookKeeper->isRemoving());
    EXPECT_EQ(scroll->width(), BalanceView::kListWidth + BalanceView::kScrollWidthOffsetRemoving);
    // Called directly with the row still unbooked: the lock sits on the button, not in Done(). The
    // list must narrow again at once, without waiting for the queue.
    ui->bookKeeper->Done();
    EXPECT_EQ(scroll->width(), BalanceView::kListWidth + BalanceView::kScrollWidthOffset);
    BuildInfo::Reset();
}

}  // namespace
