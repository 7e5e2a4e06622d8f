// Which open windows the booking closes and queues to reopen afterwards.
#include "game/QueueStepsFixture.h"

#include "ui/OnWindows.h"
#include "ui/turn/BankView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/StockView.h"

#include <gtest/gtest.h>

namespace {

// The queue-step fixture on real windows, so that closing and reopening can be read from isOn.
class QueueStepsTest : public OnWindows<QueueStepsFixture> {};

TEST_F(QueueStepsTest, BeforeTheBookingTheOpenServiceWindowsAreQueuedToReopenAsMarketStockBank) {
    const auto loan = MakeCard(CardCategory::Loan, "кредит");
    // Opened in the reverse of the expected order, so the queue's order cannot come from the order
    // of opening.
    ui->bankView->Show();
    ui->stockView->Show();
    ui->marketView->Show();
    game->SaveAndCloseViews(loan);
    EXPECT_EQ(Queued(), (Steps{QueueItemType::ShowMarket, QueueItemType::ShowStock, QueueItemType::ShowBank}));
    // The stock window reopens on no card: the loan is not a stock.
    EXPECT_EQ(game->actionsQueue[1]->card, nullptr);
    // The bank window does get the loan back.
    EXPECT_EQ(game->actionsQueue[2]->card, loan);
    EXPECT_FALSE(ui->bankView->isOn());
    EXPECT_FALSE(ui->stockView->isOn());
    EXPECT_FALSE(ui->marketView->isOn());
    // The queue is left paused, so the reopening steps wait for whoever resumes it.
    EXPECT_FALSE(game->QueueRuns());
}

TEST_F(QueueStepsTest, ATurnWindowOpenBesideAServiceWindowIsTheOnlyOneToReopen) {
    ui->bankView->Show();
    ui->failView->Show();
    game->SaveAndCloseViews(nullptr);
    // The bank window was open too but gets no step of its own.
    EXPECT_EQ(Queued(), (Steps{QueueItemType::ShowFail}));
    // Emptied so that the second half sees only its own steps.
    game->actionsQueue.clear();

    const auto offered = MakeCard(CardCategory::Habit, "кофе");
    ui->bankView->Show();
    ui->ShowEvent(offered);
    game->SaveAndCloseViews(nullptr);
    ASSERT_EQ(Queued(), (Steps{QueueItemType::CellEvent}));
    // The offer returns as a CellEvent with its card and seat, since the window alone would not
    // know what to offer or to whom.
    EXPECT_EQ(game->actionsQueue.front()->card->id(), "кофе");
    EXPECT_EQ(game->actionsQueue.front()->seat, anna->seat());
    EXPECT_FALSE(ui->eventView->isOn());
    EXPECT_FALSE(ui->bankView->isOn());
}

TEST_F(QueueStepsTest, ABookingDuringBankruptcyReopensTheBankruptcyWindowAfterwards) {
    anna->moneyOp(-1000, false);
    ui->failView->Show();
    game->Interrupt(
        QueueItem(QueueItemType::BookkeeperRemoving, SeatOf(anna), MakeCard(CardCategory::RealtySmall, "дача")));
    game->Append(QueueItem(QueueItemType::EndOfTurn, SeatOf(anna), nullptr));
    Frames(1);
    EXPECT_FALSE(ui->failView->isOn());
    // The running booking has closed the window and put ShowFail ahead of the waiting end of turn.
    EXPECT_EQ(Queued(), (Steps{QueueItemType::ShowFail, QueueItemType::EndOfTurn}));
    // Nothing to book: the booking ends at once and the bankruptcy window comes back.
    for (int frame = 0; frame < 10 && !ui->failView->isOn(); ++frame)
        Frames(1);
    EXPECT_TRUE(ui->failView->isOn());
    EXPECT_EQ(game->state, GameState::Event);
    Frames(3);
    // ShowFail is used up, and the reopened window again holds back the end of the turn.
    EXPECT_EQ(Queued(), (Steps{QueueItemType::EndOfTurn}));
    EXPECT_EQ(anna->turnsPassed, 0);
}

}  // namespace
