/*
 * Drives one job offer from acceptance to the next player's turn. The test seats two players by
 * hand, queues an end of turn, accepts the job in the event window, drags each booking row onto
 * its target tab and confirms. The queued end of turn must wait for the booking, after which the
 * income is in the books and the second player is current.
 */
#include "support/screens/ScreenFixture.h"

#include "game/GameManager.h"
#include "player/Player.h"
#include "support/screens/PointerDrag.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// The game screen under offscreen Qt with two humans: the first takes an offered job, books it by
// dragging its rows onto the sheet's tabs, the queue goes on and the turn passes.
class BookingByDragFlowTest : public ScreenFixture {
protected:
    // Players take their turns from the manager's list, so the order of these calls matters: the
    // second one seated is next.
    Player* Seat(const std::string& name) {
        Player* seat = Scene::current().createObject(name)->addComponent<Player>();
        seat->title = name;
        GameManager::instance()->players.push_back(seat);
        return seat;
    }
    QPoint Middle(const QWidget* widget) const { return widget->mapTo(&canvas(), widget->rect().center()); }
    void Drag(const QWidget* widget, QPoint target) {
        DragOnLayer(canvas(), widget, target, [] { StepFrames(1); });
    }
};

TEST_F(BookingByDragFlowTest, AnOfferTakenIsBookedByDraggingAndTheTurnPasses) {
    GameManager* game = GameManager::instance();
    Player* anna = Seat("Анна");
    Player* boris = Seat("Борис");
    game->SeatAsCurrent(anna);
    game->state = GameState::Event;
    ui->ShowHUD();
    StepSeconds(3);
    // Queued before the offer is shown, so the turn can pass as soon as the booking is done.
    game->actionsQueue.push_back(QueueItem(QueueItemType::EndOfTurn, SeatOf(anna), nullptr));

    auto job = std::make_shared<Card>("инженер");
    job->category = CardCategory::Work;
    job->setIncome(900);
    job->time = -160;
    game->PauseQueue();
    ui->ShowEvent(job);
    ui->eventView->Ok();
    StepSeconds(1.5);
    BookkeeperView* view = ui->bookKeeper;
    ASSERT_TRUE(view->isOn());
    ASSERT_EQ(view->targets.size(), 2u);
    // The end of turn is already queued, yet must not run while the booking is open.
    EXPECT_EQ(anna->turnsPassed, 0);

    BalanceView* sheet = ui->balanceView;
    // Rows and targets share an index, so each row is dropped on its own tab.
    for (std::size_t row = 0; row < view->targets.size(); ++row)
        Drag(view->rows[row], Middle(sheet->RectOfButton(view->targets[row])));
    for (const TitleAndValueRow& row : view->_rowsData)
        EXPECT_TRUE(row.isDone());
    QPushButton* done = view->root()->findChild<QPushButton*>("doneButton");
    ASSERT_TRUE(ButtonPressing::Of(done)->IsInteractable());
    QApplication::processEvents();
    // Sent to the window at canvas coordinates, so the click must find the button by its position.
    QTest::mouseClick(canvas().windowHandle(), Qt::LeftButton, {}, Middle(done));
    StepSeconds(2);
    EXPECT_FALSE(view->isOn());
    EXPECT_EQ(anna->income, 900);
    EXPECT_EQ(anna->turnsPassed, 1);
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
}

}  // namespace
