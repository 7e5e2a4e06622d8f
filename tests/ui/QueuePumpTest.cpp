// How the action queue follows the windows that are open and the camera's glide.
#include "game/QueuePumpFixture.h"

#include "ui/CameraMovement.h"
#include "ui/OnWindows.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"
#include "ui/NotificationView.h"

#include <gtest/gtest.h>

namespace {

class QueuePumpTest : public OnWindows<QueuePumpFixture> {};

TEST_F(QueuePumpTest, AnOpenGameOverScreenHoldsTheRestOfTheTurn) {
    ui->ShowGameOver(false);
    game->ResumeQueue();
    game->Append(Notice(nullptr, "Всем"));
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    Frames(3);
    EXPECT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_FALSE(ui->notificationView->isOn());
    EXPECT_EQ(anna->turnsPassed, 0);
}

TEST_F(QueuePumpTest, AnOpenBankruptcyWindowLetsOnlyBookingAndLoanClosingRun) {
    ui->failView->Show();
    const auto loan = MakeCard(CardCategory::Loan, "кредит");
    game->Interrupt(Step(QueueItemType::CloseLoan, anna, loan));
    game->Append(Step(QueueItemType::WaitForDices, anna));
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    Frames(1);
    EXPECT_EQ(Queued(),
              (std::vector<std::optional<QueueItemType>>{QueueItemType::WaitForDices, QueueItemType::EndOfTurn}));
    Frames(3);
    EXPECT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_EQ(game->state, GameState::Event);
}

TEST_F(QueuePumpTest, EndOfTurnHandsOverHalfASecondLater) {
    managers->addComponent<CameraMovement>();
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    Frames(1);
    EXPECT_EQ(anna->turnsPassed, 1);
    Frames(19);
    EXPECT_EQ(GameManager::CurrentPlayer(), anna);
    Frames(1);
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
    EXPECT_EQ(game->state, GameState::Waiting);
    EXPECT_TRUE(game->QueueRuns());
    ASSERT_EQ(game->actionsQueue.size(), 1u);
    EXPECT_EQ(game->actionsQueue.front()->type, QueueItemType::WaitForDices);
    EXPECT_EQ(game->actionsQueue.front()->seat, boris->seat());
    // The dice wait runs once the camera has reached the new player.
    Frames(1);
    EXPECT_TRUE(game->actionsQueue.empty());
}

}  // namespace
