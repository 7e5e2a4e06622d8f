/*
 * Hands single steps straight to RunQueue, without waiting for frames, and checks the game state,
 * whether the queue still runs and what the screen was asked to show. A human's step that opens
 * something on the screen closes the queue, while an opponent's cell event leaves it running. The
 * last test calls CheckLastActionWork and looks at the step it queues.
 */
#include "game/QueueStepsFixture.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"

#include <gtest/gtest.h>

namespace {

class QueueStepsTest : public QueueStepsFixture {};

TEST_F(QueueStepsTest, ANoticeStepShowsItsTextsAndSetsTheEventStateUnlessAskedNotTo) {
    SettingsManager* settings = managers->addComponent<SettingsManager>();
    for (bool ignore : {false, true}) {
        game->state = GameState::Waiting;
        settings->notifEventIgnore = ignore;
        QueueItem notice(QueueItemType::Notification, SeatOf(anna), nullptr);
        notice.notificationTitle = Wording("Заголовок");
        notice.notificationText = Wording("Текст");
        game->RunQueue(notice);
        EXPECT_EQ(game->state, ignore ? GameState::Waiting : GameState::Event) << ignore;
        EXPECT_FALSE(game->QueueRuns());
        EXPECT_EQ(screen->asked, std::vector<std::string>{"notification Заголовок"});
        // The queue's own step: closing it gives the queue back.
        EXPECT_TRUE(screen->noticeHandsBackQueue);
        // The setting works for one notice: the step that obeys it also clears it, so the next
        // notice sets the event state again.
        EXPECT_FALSE(settings->notifEventIgnore);
        screen->asked.clear();
    }
}

TEST_F(QueueStepsTest, ACellEventWithACardOffersItAndAHumansStepClosesTheQueue) {
    game->RunQueue(QueueItem(QueueItemType::CellEvent, SeatOf(anna), MakeCard(CardCategory::Habit, "кофе")));
    EXPECT_EQ(game->state, GameState::Event);
    EXPECT_FALSE(game->QueueRuns());
    ASSERT_TRUE(screen->offered);
    EXPECT_EQ(screen->offered->id(), "кофе");
}

TEST_F(QueueStepsTest, AnEducationalCardOpensTheCatalogueOnIt) {
    const auto course = MakeCard(CardCategory::Workshop, "курс");
    game->RunQueue(QueueItem(QueueItemType::CellEvent, SeatOf(anna), course));
    // A workshop card is not shown as a plain offer, unlike the habit card in the test before.
    EXPECT_EQ(screen->asked, std::vector<std::string>{"education card курс"});
}

TEST_F(QueueStepsTest, AnOpponentsCellEventLeavesTheQueueRunning) {
    Player* bot = Seat("Бот", true);
    game->SeatAsCurrent(bot);
    bot->cellIndex = 1;
    bot->cardPerTurn = CardSet();
    game->RunQueue(QueueItem(QueueItemType::CellEvent, SeatOf(bot), nullptr));
    EXPECT_EQ(game->state, GameState::Event);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(QueueStepsTest, AHumanTooOldSeesTheGameOverScreen) {
    // Exactly the limit, so reaching the retirement age is already enough to lose.
    anna->Age = SettingsManager::ageForRetirement;
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(anna), nullptr));
    EXPECT_EQ(screen->asked, std::vector<std::string>{"game over fail"});
    EXPECT_FALSE(game->QueueRuns());
    EXPECT_EQ(game->state, GameState::Event);
    EXPECT_NE(log->text().find(Localization::StringForKey("logFailByAge")), std::string::npos);
}

TEST_F(QueueStepsTest, AnOpponentTooOldIsAskedAboutAtOnce) {
    Player* bot = Seat("Бот", true);
    game->SeatAsCurrent(bot);
    bot->Age = SettingsManager::ageForRetirement;
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(bot), nullptr));
    ASSERT_EQ(screen->asked.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the wording of the question open.
    EXPECT_EQ(screen->asked.front().rfind("yes/no ", 0), 0u);
}

TEST_F(QueueStepsTest, NeitherOldNorBrokeChangesNothing) {
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(anna), nullptr));
    EXPECT_TRUE(game->actionsQueue.empty());
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_TRUE(screen->asked.empty());
}

TEST_F(QueueStepsTest, LeavingAMonthCellJoblessAfterBeingFiredBringsAJobInvitation) {
    struct Case {
        int32_t cell;
        bool employed;
        int32_t invitations;
        int32_t counterAfter;
        bool invited;
    };
    // The counter starts at 3 in each row. On cell 8 without a job it drops to 0, and an
    // invitation is queued only if some are left: with 2, one is used and 1 remains, with 0 none
    // comes. With a job the counter goes up to 4 instead. On cell 9 it stays at 3.
    const Case cases[] = {
        {8, false, 2, 0, true},
        {8, false, 0, 0, false},
        {8, true, 2, 4, false},
        // Only a month cell moves the counter.
        {9, false, 2, 3, false},
    };
    for (const Case& c : cases) {
        game->actionsQueue.clear();
        // Takes away the job that the employed row adds, so that the row after it starts jobless.
        anna->decks[CategoryIndex(CardCategory::Work)] = CardSet();
        if (c.employed)
            anna->decks[CategoryIndex(CardCategory::Work)].Add(MakeCard(CardCategory::Work, "токарь"));
        anna->SetValueToVariableForKey(c.invitations, SettingsManager::kAfterFired);
        anna->kLastActionWork = 3;
        anna->cellIndex = c.cell;
        game->CheckLastActionWork();
        EXPECT_EQ(anna->kLastActionWork, c.counterAfter) << c.cell << c.employed << c.invitations;
        // Must stop the test on a mismatch, because the checks below read the front of the queue.
        ASSERT_EQ(game->actionsQueue.size(), c.invited ? 1u : 0u) << c.cell << c.employed << c.invitations;
        if (c.invited) {
            EXPECT_EQ(game->actionsQueue.front()->type, QueueItemType::CellEvent);
            // The fixture's card database holds just this one job, so the invitation can name no
            // other.
            EXPECT_EQ(game->actionsQueue.front()->card->id(), "повар");
            EXPECT_EQ(anna->VariableValueForKey(SettingsManager::kAfterFired), c.invitations - 1);
        }
    }
}

}  // namespace
