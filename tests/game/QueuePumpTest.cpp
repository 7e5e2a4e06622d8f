#include "game/QueuePumpFixture.h"

#include "game/CameraGlide.h"
#include "saves/SaveLoad.h"

#include <gtest/gtest.h>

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
    game->NotificateGlobal("", "Всем");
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
    game->NotificateGlobal("Дивиденды", "Всем");
    Frames(2);
    EXPECT_EQ(screen->asked, std::vector<std::string>{"notification Дивиденды"});
    EXPECT_EQ(boris->turnsPassed, 0);
}

TEST_F(QueuePumpTest, AnotherPlayersWaitingStepsNeverKeepTheTurnFromEnding) {
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    game->Append(Notice(boris, "Борису"));
    game->actionsQueue.emplace_back(std::nullopt);
    Frames(1);
    EXPECT_EQ(anna->turnsPassed, 1);
    EXPECT_EQ(Queued(), (std::vector<std::optional<QueueItemType>>{QueueItemType::Notification, std::nullopt}));
}

TEST_F(QueuePumpTest, AJobInvitationAppendedAfterEndOfTurnRunsBeforeIt) {
    const auto invitation = MakeCard(CardCategory::Work, "повар");
    game->Append(Step(QueueItemType::EndOfTurn, anna));
    game->Append(Step(QueueItemType::CellEvent, anna, invitation));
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
    game->SeatAsCurrent(nullptr);
    game->NextPlayerPlease();
    EXPECT_EQ(GameManager::CurrentPlayer(), anna);
}

TEST_F(QueuePumpTest, AnOpponentThrowsAsSoonAsItsTurnBegins) {
    boris->isBot = true;
    boris->dicesCache = {2, 3, 4};
    game->NextPlayerPlease();
    EXPECT_EQ(GameManager::CurrentPlayer(), boris);
    EXPECT_EQ(game->state, GameState::Moving);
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
