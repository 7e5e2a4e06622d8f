// How the action queue follows the windows that are open.
#include "game/QueuePumpFixture.h"

#include "player/CardOffer.h"
#include "ui/NotificationView.h"
#include "ui/OnWindows.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"

#include <gtest/gtest.h>

namespace {

// The queue fixture with a real UIManager, so the pump is held by windows that are really open.
class QueuePumpTest : public OnWindows<QueuePumpFixture> {};

TEST_F(QueuePumpTest, AnOpenGameOverScreenHoldsTheRestOfTheTurn) {
    ui->ShowGameOver(false);
    game->ResumeQueue();
    game->Append(Notice(nullptr, "Всем"));
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    // Nothing may leave the queue in these frames: neither the notice is shown nor the turn
    // counted.
    Frames(3);
    EXPECT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_FALSE(ui->notificationView->isOn());
    EXPECT_EQ(anna->turnsPassed, 0);
}

TEST_F(QueuePumpTest, AnOpenBankruptcyWindowLetsOnlyBookingAndLoanClosingRun) {
    ui->failView->Show();
    const auto loan = MakeCard(CardCategory::Loan, "кредит");
    // Goes in ahead of the two steps appended below. One frame is enough to run it, and then the
    // dice step stays at the front and holds everything behind it.
    game->Interrupt(Step(QueueItemType::CloseLoan, anna, loan));
    game->Append(Step(QueueItemType::WaitForDices, anna));
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    Frames(1);
    EXPECT_EQ(Queued(),
              (std::vector<std::optional<QueueItemType>>{QueueItemType::WaitForDices, QueueItemType::EndOfTurn}));
    // More frames change nothing while the bankruptcy window is open.
    Frames(3);
    EXPECT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_EQ(game->state, GameState::Event);
}

TEST_F(QueuePumpTest, AnOfferAnsweredOnItsWindowHoldsTheTurnThroughTheFadeUntilTheAnswerRuns) {
    const auto card = MakeCard(CardCategory::Habit, "кофе");
    card->book = false;
    game->PauseQueue();
    CardOffer::ToCurrentSeat(card);
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    game->ResumeQueue();
    Frames(20);
    ASSERT_TRUE(ui->eventView->isOn());
    // The offer has left the queue for its window; only the end of the turn still waits.
    EXPECT_EQ(game->actionsQueue.size(), 1u);
    ui->eventView->Ok();
    // The window no longer counts as open after one frame, yet its answer has not run: the card
    // arrives only later.
    Frames(1);
    ASSERT_FALSE(ui->eventView->isOn());
    // The cell's delay opens the queue while the window fades out: the answer still comes first.
    game->ResumeQueue();
    Frames(1);
    EXPECT_EQ(anna->turnsPassed, 0) << "the turn ended before the card was taken";
    EXPECT_EQ(anna->FindCard("кофе"), nullptr);
    // Forty frames cover the rest of the fade. The card is taken and the turn ends exactly once.
    Frames(40);
    EXPECT_NE(anna->FindCard("кофе"), nullptr);
    EXPECT_EQ(anna->turnsPassed, 1);
}

}  // namespace
