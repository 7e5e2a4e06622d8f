/*
 * Kicks players out of a party and follows what happens to their steps, lots and turn. KickPlayer
 * stops the queue and asks a yes/no question; the answer, given through the recording screen,
 * either restarts the character or removes the seat, and the queue runs again once another human
 * takes over. The later tests come from the bankruptcy side, where CheckWinFail leads to ShowFail,
 * and TryToShowFail queues the kick of an opponent.
 */
#include "game/KickFixture.h"

#include "config/Localization.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

namespace {

class KickTest : public KickFixture {
protected:
    // The callback exists once KickPlayer has asked its question, so a kick must come before an
    // answer.
    void Answer(bool yes) override {
        ASSERT_TRUE(screen->yesNoAnswer);
        screen->yesNoAnswer(yes);
    }
};

TEST_F(KickTest, TheQuestionNamesThePlayerAndClosesTheQueueWithTheLotsGone) {
    Player* anna = SeatPlaying("Анна", false);
    Debug::Capture capture;
    // Started by hand, so that the stopped queue below is the work of KickPlayer.
    game->ResumeQueue();
    game->KickPlayer(anna);
    EXPECT_FALSE(game->QueueRuns());
    EXPECT_TRUE(anna->lots.empty());
    EXPECT_TRUE(capture.contains("KickPlayer Анна"));
    ASSERT_EQ(screen->asked.size(), 1u);
    // The recorded entry has to begin with this prefix, which shows the question was asked as a
    // yes/no one.
    EXPECT_EQ(screen->asked.front().rfind("yes/no ", 0), 0u);
    EXPECT_EQ(screen->questionText, Localization::StringForKey("gameover_resetCharacterText"));
}

TEST_F(KickTest, YesPlaysTheCharacterAgainWithoutItsStepsAndHandsOverToAnotherHuman) {
    Player* anna = SeatPlaying("Анна", false);
    Player* boris = SeatPlaying("Борис", false);
    // Leaves 5000 - 4000 = 1000, so the 5000 seen after the answer can come only from the restart.
    anna->moneyOp(-4000, false);
    game->KickPlayer(anna);
    Answer(true);
    EXPECT_EQ(anna->money(), 5000);
    EXPECT_TRUE(anna->lots.empty());
    EXPECT_EQ(StepsOf(anna), 0);
    EXPECT_EQ(game->players.size(), 2u);
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(KickTest, NoRemovesThePlayerItsStepsAndItsLots) {
    Player* anna = SeatPlaying("Анна", false);
    Player* boris = SeatPlaying("Борис", false);
    // Two steps, the CellEvent and EndOfTurn that SeatPlaying queued. The hand-over makes them
    // three.
    const int borisSteps = StepsOf(boris);
    game->KickPlayer(anna);
    Answer(false);
    EXPECT_EQ(game->players, std::vector<Player*>{boris});
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
    EXPECT_EQ(StepsOf(anna), 0);
    // Boris's own steps stay, and his turn begins with its dice wait.
    EXPECT_EQ(StepsOf(boris), borisSteps + 1);
    EXPECT_TRUE(game->QueueRuns());
    for (const auto& lot : boris->lots)
        EXPECT_NE(lot->seller, anna->seat());
    EXPECT_NE(log->text().find(Localization::StringForKey("logGameOver")), std::string::npos);
}

// A bot is no one to hand over to: after yes Anna stays current, after no there is no current
// player. The bot keeps its two queued steps and gains no dice wait, unlike Boris in the tests
// above.
TEST_F(KickTest, KickingTheCurrentPlayerWithoutAnotherHumanDoesNotHandOver) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Clears the seats of the first pass, as the player counts below expect only the two
        // seated here.
        game->ResetParty();
        Frames(1);
        Player* anna = SeatPlaying("Анна", false);
        Player* bot = SeatPlaying("Бот", true);
        game->KickPlayer(anna);
        Answer(yes);
        EXPECT_EQ(GameManager::CurrentPlayer(), yes ? anna : nullptr);
        EXPECT_EQ(StepsOf(bot), 2);
        EXPECT_EQ(StepsOf(anna), 0);
        EXPECT_EQ(game->players.size(), yes ? 2u : 1u);
        Frames(1);
    }
}

TEST_F(KickTest, AnOpponentStillBrokeAfterTheRescueSeesTheNoticeFirstAndThenTheKick) {
    Player* bot = SeatPlaying("Бот", true);
    // Drops the steps SeatPlaying queued, so the two counted below are those TryToShowFail adds.
    game->actionsQueue.clear();
    // Takes the money from 5000 to -5000.
    bot->moneyOp(-10000, false);
    ASSERT_TRUE(bot->isBankrupt());
    game->TryToShowFail();
    ASSERT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_EQ(game->actionsQueue[0]->type, QueueItemType::Notification);
    // The notice belongs to no seat, unlike the steps queued for a player.
    EXPECT_FALSE(game->actionsQueue[0]->seat);
    EXPECT_EQ(game->actionsQueue[0]->notificationTitle.Text(), Localization::StringForKey("notificationBotFailTitle"));
    EXPECT_EQ(game->actionsQueue[1]->type, QueueItemType::Kick);
    EXPECT_TRUE(game->QueueRuns());
}

// The bot is just as broke as in the test before, but Anna's question is still unanswered.
// TryToShowFail must then queue neither notice nor kick and must not restart the queue under the
// open question.
TEST_F(KickTest, AnOpenKickQuestionKeepsTheBankruptcyStepStopped) {
    Player* anna = SeatPlaying("Анна", false);
    Player* bot = SeatPlaying("Бот", true);
    bot->moneyOp(-10000, false);
    game->SeatAsCurrent(bot);
    game->KickPlayer(anna);
    game->actionsQueue.clear();
    game->TryToShowFail();
    EXPECT_TRUE(game->actionsQueue.empty());
    EXPECT_FALSE(game->QueueRuns());
}

// The step is run directly while Anna's CellEvent and EndOfTurn are still queued. ShowFail has to
// come ahead of both, or her turn would go on before the bankruptcy is dealt with.
TEST_F(KickTest, BankruptcyQueuesTheBankruptcyStepInFront) {
    Player* anna = SeatPlaying("Анна", false);
    anna->moneyOp(-10000, false);
    game->ResumeQueue();
    game->RunQueue(QueueItem(QueueItemType::CheckWinFail, SeatOf(anna), nullptr));
    ASSERT_FALSE(game->actionsQueue.empty());
    EXPECT_EQ(game->actionsQueue.front()->type, QueueItemType::ShowFail);
    EXPECT_EQ(game->actionsQueue.front()->seat, anna->seat());
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_NE(log->text().find(Localization::StringForKey("logFail")), std::string::npos);
}

}  // namespace
