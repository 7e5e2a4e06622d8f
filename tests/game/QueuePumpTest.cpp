/*
 * Checks when the action queue runs a step, whose step it picks and in what order. The tests fill
 * actionsQueue, let frames pass and compare what is still queued with the game state and the
 * requests recorded by the screen. A frame runs at most one step, taken from the current player's
 * steps or the notices for everyone, and a closed queue, a camera glide or an unanswered decision
 * holds it back. Further tests cover the handover to the next player and the commands that answer
 * a decision.
 */
#include "game/QueuePumpFixture.h"

#include "commands/ChoiceOffer.h"
#include "commands/ChooseOption.h"
#include "commands/DeclineChoice.h"
#include "commands/DeclineOffer.h"
#include "commands/TakeOffer.h"
#include "game/CameraGlide.h"
#include "player/CardOffer.h"
#include "saves/SaveLoad.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class QueuePumpTest : public QueuePumpFixture {};

TEST_F(QueuePumpTest, RunsNothingWhenNoStepMayRunNow) {
    struct Case {
        const char* what;
        std::vector<QueueItemType> borisSteps;
        std::vector<QueueItemType> playerless;
    };
    const Case cases[] = {
        {"empty queue", {}, {}},
        {"only the other player's steps", {QueueItemType::WaitForDices, QueueItemType::EndOfTurn}, {}},
        // Only a notice may run without a player.
        {"player-less steps that are no notice",
         {},
         {QueueItemType::WaitForDices, QueueItemType::CellEvent, QueueItemType::EndOfTurn}},
    };
    for (const Case& c : cases) {
        game->actionsQueue.clear();
        for (QueueItemType type : c.borisSteps)
            game->Append(Step(type, boris));
        for (QueueItemType type : c.playerless)
            game->Append(Step(type, nullptr));
        // The full order is kept, not just the count, so that moving a step without running it
        // would also be noticed.
        const auto before = Queued();
        Frames(3);
        EXPECT_EQ(Queued(), before) << c.what;
        EXPECT_EQ(game->state, GameState::Event) << c.what;
        EXPECT_EQ(anna->turnsPassed, 0) << c.what;
    }
}

TEST_F(QueuePumpTest, WithoutACurrentPlayerOnlyNoticesForEveryoneRun) {
    game->SeatAsCurrent(nullptr);
    game->Append(Step(QueueItemType::WaitForDices, nullptr));
    game->Append(Step(QueueItemType::EndOfTurn, nullptr));
    Frames(2);
    EXPECT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_EQ(game->state, GameState::Event);
    // The notice is appended behind two steps that cannot run, and it is still reached. Both of
    // them stay, so the size is two again after the frame.
    game->NotificateGlobal(Wording(), Wording("Всем"));
    Frames(1);
    EXPECT_EQ(screen->asked, std::vector<std::string>{"notification "});
    EXPECT_EQ(game->actionsQueue.size(), 2u);
}

TEST_F(QueuePumpTest, SkipsEmptyEntriesAndDropsThoseInFront) {
    game->actionsQueue.emplace_back(std::nullopt);
    game->actionsQueue.emplace_back(std::nullopt);
    game->Append(Step(QueueItemType::CellEvent, boris));
    game->actionsQueue.emplace_back(std::nullopt);
    game->Append(Step(QueueItemType::WaitForDices, anna));
    Frames(1);
    EXPECT_EQ(game->state, GameState::Waiting);
    // Of the five entries, the two empty ones in front are dropped and Anna's dice wait is taken
    // from the back. Boris's step and the empty entry behind it stay in their order.
    EXPECT_EQ(Queued(), (std::vector<std::optional<QueueItemType>>{QueueItemType::CellEvent, std::nullopt}));
}

TEST_F(QueuePumpTest, RunsAtMostOneStepAFrame) {
    for (int i = 0; i < 3; ++i)
        game->Append(Step(QueueItemType::WaitForDices, anna));
    Frames(1);
    EXPECT_EQ(game->actionsQueue.size(), 2u);
    Frames(1);
    EXPECT_EQ(game->actionsQueue.size(), 1u);
}

TEST_F(QueuePumpTest, HoldsWhileTheQueueIsClosedOrTheCameraGlidesToTheNewPlayer) {
    game->Append(Step(QueueItemType::WaitForDices, anna));
    game->PauseQueue();
    Frames(2);
    EXPECT_EQ(game->actionsQueue.size(), 1u);
    game->ResumeQueue();
    // The queue is open again here, so the glide alone has to hold the step.
    CameraGlide::super = true;
    Frames(2);
    EXPECT_EQ(game->actionsQueue.size(), 1u);
    CameraGlide::super = false;
    Frames(1);
    EXPECT_TRUE(game->actionsQueue.empty());
    EXPECT_EQ(game->state, GameState::Waiting);
}

TEST_F(QueuePumpTest, EndOfTurnGoesBehindANoticeInOneFrameAndTheNoticeRunsInTheNext) {
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    game->Append(Notice(anna, "Письмо"));
    Frames(1);
    // The first frame is spent on moving the end of the turn behind the notice. Nothing is shown
    // yet, and the notice runs one frame later.
    EXPECT_EQ(Queued(),
              (std::vector<std::optional<QueueItemType>>{QueueItemType::Notification, QueueItemType::EndOfTurn}));
    EXPECT_TRUE(screen->asked.empty());
    Frames(1);
    EXPECT_EQ(screen->asked, std::vector<std::string>{"notification "});
    EXPECT_EQ(screen->noticeText, "Письмо");
    EXPECT_EQ(Queued(), (std::vector<std::optional<QueueItemType>>{QueueItemType::EndOfTurn}));
    EXPECT_EQ(anna->turnsPassed, 0);
}

TEST_F(QueuePumpTest, AGlobalNoticeRunsWhoeverPlaysAndKeepsTheTurnFromEnding) {
    game->SeatAsCurrent(boris);
    game->Append(Step(QueueItemType::EndOfTurn, boris));
    game->NotificateGlobal(Wording("Дивиденды"), Wording("Всем"));
    // One frame puts the end of the turn behind the notice and the next shows it. The notice
    // belongs to no seat, so it counts for Boris's turn too.
    Frames(2);
    EXPECT_EQ(screen->asked, std::vector<std::string>{"notification Дивиденды"});
    EXPECT_EQ(boris->turnsPassed, 0);
}

TEST_F(QueuePumpTest, AnotherPlayersWaitingStepsNeverKeepTheTurnFromEnding) {
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    game->Append(Notice(boris, "Борису"));
    game->actionsQueue.emplace_back(std::nullopt);
    Frames(1);
    // Neither Boris's notice nor the empty entry is a step of Anna's, so her turn ends in the very
    // first frame and both stay queued.
    EXPECT_EQ(anna->turnsPassed, 1);
    EXPECT_EQ(Queued(), (std::vector<std::optional<QueueItemType>>{QueueItemType::Notification, std::nullopt}));
}

TEST_F(QueuePumpTest, AJobInvitationAppendedAfterEndOfTurnRunsBeforeIt) {
    const auto invitation = MakeCard(CardCategory::Work, "повар");
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    game->Append(Step(QueueItemType::CellEvent, anna, invitation));
    // As with a notice, the first frame only moves the end of the turn back. The invitation is
    // offered in the second, before the turn can end.
    Frames(1);
    EXPECT_FALSE(screen->offered);
    Frames(1);
    ASSERT_TRUE(screen->offered);
    EXPECT_EQ(screen->offered->id(), "повар");
    EXPECT_EQ(anna->turnsPassed, 0);
    EXPECT_EQ(Queued(), (std::vector<std::optional<QueueItemType>>{QueueItemType::EndOfTurn}));
}

TEST_F(QueuePumpTest, NextPlayerAfterTheLastIsTheFirst) {
    game->SeatAsCurrent(boris);
    game->NextPlayerPlease();
    EXPECT_EQ(GameManager::CurrentPlayer(), anna);
    // With nobody current, the handover starts from the first seat.
    game->SeatAsCurrent(nullptr);
    game->NextPlayerPlease();
    EXPECT_EQ(GameManager::CurrentPlayer(), anna);
}

TEST_F(QueuePumpTest, AnOpponentThrowsAsSoonAsItsTurnBegins) {
    boris->isBot = true;
    boris->dicesCache = {2, 3, 4};
    game->NextPlayerPlease();
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
    // No frame has passed: the throw and the queueing of its steps all happen inside
    // NextPlayerPlease.
    EXPECT_EQ(game->state, GameState::Moving);
    // Guards the indexing below. Only the first four steps are fixed, and more may follow them.
    ASSERT_GE(game->actionsQueue.size(), 4u);
    EXPECT_EQ(game->actionsQueue[0]->type, QueueItemType::WaitForDices);
    EXPECT_EQ(game->actionsQueue[1]->type, QueueItemType::Moving);
    EXPECT_EQ(game->actionsQueue[2]->type, QueueItemType::Moving);
    EXPECT_EQ(game->actionsQueue[3]->type, QueueItemType::CheckWinFail);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(QueuePumpTest, AHumansTurnIsAutosavedFirstWhenAnAutosaveIsDue) {
    for (bool due : {false, true}) {
        SaveLoad::savedGames.clear();
        game->needForAutosave = due;
        game->SeatAsCurrent(anna);
        game->NextPlayerPlease();
        // A save appears only when one was due, while the flag is down afterwards in both cases,
        // so the same autosave is not repeated on the next turn.
        EXPECT_EQ(SaveLoad::savedGames.empty(), !due) << due;
        EXPECT_FALSE(game->needForAutosave) << due;
        EXPECT_EQ(game->state, GameState::Waiting) << due;
    }
}

TEST(NextRealPlayerTest, IsTheNextHumanAfterTheCurrentOneAndNeverItself) {
    struct Case {
        std::vector<bool> bots;
        int current;   // -1: none
        int expected;  // -1: none
    };
    // The search goes forward from the current seat, skips bots and wraps round. With seats human,
    // bot, human and current 0, it passes seat 1 and finds 2. With bot, bot, human and current 2,
    // it comes back to its start and finds nobody. Without a current player it acts as if seat 0
    // were current, so seat 0 itself is not found even when it is the only human.
    const Case cases[] = {
        {{false, false, false}, 0, 1},
        {{false, false, false}, 2, 0},
        {{false, true, false}, 0, 2},
        {{true, true, false}, 2, -1},
        {{false, true, true}, 0, -1},
        {{true, true}, 0, -1},
        {{false}, 0, -1},
        // Without a current player the search starts after the first.
        {{false, false, true}, -1, 1},
        {{false, true, true}, -1, -1},
        {{}, -1, -1},
    };
    for (const Case& c : cases) {
        // Each row builds its own game manager and seats, so the scene of the row before is thrown
        // away first.
        Scene::resetCurrent();
        GameManager* game = Scene::current().createObject("Game")->addComponent<GameManager>();
        std::vector<Player*> seats;
        for (bool bot : c.bots) {
            seats.push_back(Scene::current().createObject("Seat")->addComponent<Player>());
            seats.back()->isBot = bot;
        }
        game->players = seats;
        game->SeatAsCurrent(c.current < 0 ? nullptr : seats[static_cast<std::size_t>(c.current)]);
        Player* expected = c.expected < 0 ? nullptr : seats[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(game->nextRealPlayer(), expected) << c.bots.size() << " seats, current " << c.current;
    }
}

TEST_F(QueuePumpTest, EndOfTurnHandsOverHalfASecondLater) {
    managers->addComponent<CameraGlide>();
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    Frames(1);
    EXPECT_EQ(anna->turnsPassed, 1);
    // The turn ended in the first frame, and 20 more bring the handover: 19 here leave Anna
    // current and the next one seats Boris. Half a second over 20 frames makes 0.025 seconds a
    // frame.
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

// Without the game's windows: the screen only records what it is asked to show.
TEST_F(QueuePumpTest, AHumansDecisionHoldsTheTurnFromItsAskUntilTheCommandThatAnswersIt) {
    const auto card = MakeCard(CardCategory::Habit, "кофе");
    card->book = false;
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::function<bool()> answer;
    };
    // Each row pairs a question with the command that settles it. The courses are asked for by
    // card category but answered as the Education choice.
    const Case cases[] = {
        {"an offer taken", [&] { CardOffer::ToCurrentSeat(card); }, [&] { return TakeOffer(anna, card).run(); }},
        {"an offer declined", [&] { CardOffer::ToCurrentSeat(card); }, [&] { return DeclineOffer(anna, card).run(); }},
        {"a choice declined", [] { ChoiceOffer::ToCurrentSeat(ChoiceType::Income); },
         [&] { return DeclineChoice(anna, ChoiceType::Income).run(); }},
        {"the courses declined", [] { ChoiceOffer::CoursesToCurrentSeat(CardCategory::HighEducation); },
         [&] { return DeclineChoice(anna, ChoiceType::Education).run(); }},
    };
    for (const Case& c : cases) {
        game->actionsQueue.clear();
        screen->asked.clear();
        // The queue is closed before the question and reopened further down, so that from then on
        // only the open decision can hold the notice.
        game->PauseQueue();
        c.ask();
        ASSERT_EQ(screen->asked.size(), 1u) << c.what;
        // The notice is the probe: it stays queued while the decision is open and is shown in the
        // first frame after the answer.
        game->Append(Notice(anna, "Дальше"));
        // The cell's delay runs out meanwhile and opens the queue: the turn still waits.
        game->ResumeQueue();
        Frames(5);
        EXPECT_EQ(game->actionsQueue.size(), 1u) << c.what;
        // Another seat's answer is not this decision's.
        EXPECT_TRUE(DeclineChoice(boris, ChoiceType::Income).run()) << c.what;
        Frames(3);
        EXPECT_EQ(game->actionsQueue.size(), 1u) << c.what;
        ASSERT_TRUE(c.answer()) << c.what;
        Frames(1);
        EXPECT_TRUE(game->actionsQueue.empty()) << c.what;
        EXPECT_EQ(screen->asked.back(), "notification ") << c.what;
    }
}

TEST_F(QueuePumpTest, AnAnswerThatAsksTheNextDecisionKeepsTheTurnWaitingForThatOne) {
    ASSERT_TRUE(ChoiceOffer::ToCurrentSeat(ChoiceType::Income));
    game->Append(Notice(anna, "Дальше"));
    // A business: its size is asked next.
    ASSERT_TRUE(ChooseOption(anna, ChoiceType::Income, 0).run());
    EXPECT_EQ(screen->asked.back(), "choice " + std::to_string(static_cast<int>(ChoiceType::Business)));
    // Opening the queue would let the notice run if the first answer had released the turn. It
    // stays because the Business question took over the wait.
    game->ResumeQueue();
    Frames(3);
    EXPECT_EQ(game->actionsQueue.size(), 1u);
    ASSERT_TRUE(DeclineChoice(anna, ChoiceType::Business).run());
    Frames(1);
    EXPECT_TRUE(game->actionsQueue.empty());
}

}  // namespace
