/*
 * Follows a player's answer from a window to its effects on the player, the log and the game's
 * queue. An answer closes the window, and its result arrives only after the fade, so the tests
 * call the answer and then step frames. Many first call PauseQueue, so that a running queue
 * afterwards proves the window gave it back. Player, windows and log share one game, set up anew
 * for each test.
 */
#include "config/Localization.h"
#include "engine/Scene.h"
#include "player/LogManager.h"
#include "player/PlayerFixture.h"
#include "ui/BookkeeperView.h"
#include "ui/NotificationView.h"
#include "ui/UIManager.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"

#include <gtest/gtest.h>

namespace {

class WindowAnswersTest : public PlayerFixture {
protected:
    // The player must hold the current seat and the game be in Event, as during a turn's step,
    // before the windows are used.
    void SetUp() override {
        PlayerFixture::SetUp();
        game->SeatAsCurrent(player);
        game->state = GameState::Event;
        ui = Scene::current().createObject("UI")->addComponent<UIManager>();
        log = Scene::current().createObject("Log")->addComponent<LogManager>();
    }
    // Frames of 0.1 s: four of them end inside a window's fade and six lie past it, which is why
    // the tests below step 4 and 2, or 6.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(0.1);
    }
    UIManager* ui = nullptr;
    LogManager* log = nullptr;
};

TEST_F(WindowAnswersTest, AQueueNotificationGivesTheQueueBackOnceAfterItsFade) {
    // The final true marks this as a step of the queue, whose closing must let the queue go on.
    ui->ShowNotification(Wording(), Wording("Текст"), true);
    EXPECT_FALSE(ui->notificationView->headerShown());
    EXPECT_EQ(ui->GetStateForUI(), UIState::Blocked);
    game->PauseQueue();
    ui->notificationView->Done();
    Step(4);
    EXPECT_FALSE(game->QueueRuns());
    Step(2);
    EXPECT_TRUE(game->QueueRuns());
    game->PauseQueue();
    // The window has already given its answer, so a second Done must not start a queue that
    // something else has paused since.
    ui->notificationView->Done();
    Step(6);
    EXPECT_FALSE(game->QueueRuns());
}

TEST_F(WindowAnswersTest, DecliningAnOfferedCardRejectsItAfterTheFade) {
    const auto card = MakeCard(CardCategory::Habit, "кофе", -3000);
    card->reject = true;
    card->rejectGive = "отказ=1";
    ui->ShowEvent(card);
    game->PauseQueue();
    ui->eventView->Cancel();
    // A second press during the fade. The variable still reads 0 right after it, since the
    // rejection is carried out only when the fade is over.
    ui->eventView->Cancel();
    EXPECT_EQ(player->VariableValueForKey("отказ"), 0);
    Step(6);
    EXPECT_EQ(player->VariableValueForKey("отказ"), 1);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(WindowAnswersTest, AcceptingAnOfferedCardPaysTakesAndLogsOnce) {
    // Adds the difference, so the cash is exactly 10000 whatever the fixture gave. The card's last
    // figure, -1000, then leaves 9000; its 50000 is not paid out on accepting.
    player->moneyOp(10000 - player->money(), false);
    const auto work = MakeCard(CardCategory::Work, "инженер", 50000, -160, -1000);
    // Nothing to book: the queue goes on as soon as the window has faded.
    work->book = false;
    ui->ShowEvent(work);
    game->PauseQueue();
    ui->eventView->Ok();
    Step(6);
    EXPECT_EQ(player->money(), 9000);
    ASSERT_NE(player->FindCard("инженер"), nullptr);
    EXPECT_NE(log->text().find("\u00a0"), std::string::npos);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(WindowAnswersTest, ANoticeClosedWhileAnOfferedCardWaitsLeavesTheTurnWithTheCard) {
    const auto work = MakeCard(CardCategory::Work, "инженер", 50000, -160, -1000);
    work->book = false;
    ui->ShowEvent(work);
    game->PauseQueue();
    // Shown without the final true, so closing it must not resume the queue while the card below
    // it still waits for an answer.
    ui->ShowNotification(Wording(), Wording("Не шаг очереди"));
    ui->notificationView->Done();
    Step(6);
    EXPECT_FALSE(game->QueueRuns());
    EXPECT_TRUE(ui->eventView->isOn());
    ui->eventView->Ok();
    Step(6);
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_NE(player->FindCard("инженер"), nullptr);
}

TEST_F(WindowAnswersTest, ABookedHeldCardStaysTheSameObjectAndCountsNowhereUntilDone) {
    const auto shop = Give(CardCategory::BusinessSmall, "ларёк", 20000);
    player->UpdateBalance();
    ASSERT_EQ(player->income, 20000);
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), shop);
    // One row to book. Until it is booked Done stays disabled, and until Done is carried out the
    // card's 20000 is left out of the income.
    step.bookItems.insert_or_assign(BalanceState::Income, 20000);
    ui->ShowBookkeeper(step);
    EXPECT_TRUE(ui->bookKeeper->isOn());
    EXPECT_FALSE(ui->bookKeeper->finnalyRemoving);
    // The card stays in the deck while it is being booked, as the same object. It is the income
    // that leaves it out, so a deck lookup alone does not tell whether a card counts yet.
    EXPECT_EQ(player->FindCard("ларёк"), shop);
    EXPECT_EQ(player->income, 0);
    EXPECT_FALSE(ui->bookKeeper->doneInteractable);
    ui->bookKeeper->BookRow(0);
    EXPECT_TRUE(ui->bookKeeper->doneInteractable);
    EXPECT_EQ(player->income, 0);

    game->PauseQueue();
    ui->bookKeeper->Done();
    Step(6);
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_EQ(player->FindCard("ларёк"), shop);
    // Finishing must not add the held card a second time.
    EXPECT_EQ(player->decks[CategoryIndex(CardCategory::BusinessSmall)].size(), 1u);
    EXPECT_EQ(player->income, 20000);
}

TEST_F(WindowAnswersTest, AnOpponentsOrAnEmptyBookingEndsAtOnce) {
    for (bool bot : {true, false}) {
        SCOPED_TRACE(bot);
        player->isBot = bot;
        const auto shop = MakeCard(CardCategory::BusinessSmall, bot ? "ларёк" : "киоск", 20000);
        Own(shop);
        QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), shop);
        // Only the bot's step has something to book; the human's is left empty, which gives the
        // window nothing to wait for.
        if (bot)
            step.bookItems.insert_or_assign(BalanceState::Income, 20000);
        game->PauseQueue();
        // The opponent's step is ended by the queue itself; the human's empty one by the window.
        if (bot)
            game->RunQueue(step);
        else
            ui->ShowBookkeeper(step);
        // No frames are stepped before these checks: both ways must end within the call, with no
        // fade and no card left under booking.
        EXPECT_FALSE(ui->bookKeeper->isOn());
        EXPECT_TRUE(game->QueueRuns());
        EXPECT_FALSE(player->IsUnderBooking(*shop));
    }
}

TEST_F(WindowAnswersTest, TheBankruptcySumsFollowTheCash) {
    // Brings the cash to exactly -1000, so the debt to cover is 1000.
    player->moneyOp(-1000 - player->money(), false);
    ui->failView->Setup();
    ui->failView->Show();
    EXPECT_EQ(ui->failView->totalSum, 1000);
    // The view follows the cash with no call to it: 600 closes 600 and leaves 400. The next 500
    // brings the cash to 100, but the closed sum stops at 1000 and the rest at 0, not -100.
    player->moneyOp(600, false);
    EXPECT_EQ(ui->failView->closedSum, 600);
    EXPECT_EQ(ui->failView->remainSum, 400);
    EXPECT_FALSE(ui->failView->continueInteractable);
    player->moneyOp(500, false);
    EXPECT_EQ(ui->failView->closedSum, 1000);
    EXPECT_EQ(ui->failView->remainSum, 0);
    EXPECT_TRUE(ui->failView->continueInteractable);
    game->PauseQueue();
    ui->failView->ContinueGame();
    Step(6);
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_NE(log->text().find(Localization::StringForKey("logFailPassed")), std::string::npos);
}

TEST_F(WindowAnswersTest, GivingUpOpensTheGameOverScreenAndTheTurnWaits) {
    player->moneyOp(-1000 - player->money(), false);
    ui->failView->Setup();
    ui->failView->Show();
    ui->failView->GameOver();
    // 0.4 s in, the fail window is still fading, and the game over screen must not open over it.
    Step(4);
    EXPECT_FALSE(ui->gameOverView->isOn());
    Step(2);
    EXPECT_TRUE(ui->gameOverView->isOn());
    EXPECT_TRUE(ui->gameOverView->restartShown);
    EXPECT_EQ(ui->gameOverView->listData.size(), 6u);
    EXPECT_EQ(ui->gameOverView->selectedRow, 0);
    // Unlike ContinueGame, giving up does not hand the queue back: the turn stays held while the
    // game over screen awaits its answer.
    EXPECT_FALSE(game->QueueRuns());
    EXPECT_TRUE(ui->AwaitsGameOverAnswer());
    ui->UpdateState();
    EXPECT_EQ(ui->state, UIState::Menu);
}

}  // namespace
