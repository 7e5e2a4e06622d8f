/*
 * Checks that requests for player input reach the screen component in the current scene. A
 * recording screen stands in for the real one and keeps each request as a string, which the tests
 * compare after running cell events or queue steps through a GameManager and a Player. The scene
 * is the state they share, so the screen is added to it before anything asks.
 */
#include "support/RecordingScreen.h"

#include "party/ScreenRequests.h"

#include "ai/AIManager.h"
#include "cards/Card.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/BoardCell.h"
#include "game/EventEducation.h"
#include "game/EventIncome.h"
#include "game/GameManager.h"
#include "party/QueueItem.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

TEST(ScreenRequests, ACellEventAsksWhateverScreenTheSceneHasForItsChoice) {
    RecordingScreen* screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>();
    Player* player = Scene::current().createObject("Player")->addComponent<Player>();
    Scene::current().createObject("Game")->addComponent<GameManager>()->SeatAsCurrent(player);
    GameObject* education = Scene::current().createObject("Education cell");
    education->addComponent<BoardCell>();
    GameObject* income = Scene::current().createObject("Income cell");
    income->addComponent<BoardCell>();

    // The order of these two calls is the order of the recorded list: education asks first as
    // choice 0, income second as choice 1.
    education->addComponent<EventEducation>()->ActivateEvent(*player);
    income->addComponent<EventIncome>()->ActivateEvent(*player);

    EXPECT_EQ(screen->asked, (std::vector<std::string>{"choice 0", "choice 1"}));
    // The test never registers the screen by hand; adding the component to the scene is enough for
    // instance() to return it.
    EXPECT_EQ(ScreenRequests::instance(), screen);
}

TEST(ScreenRequests, ABookingOrCourseStepAsksTheScreenForAHumanAndEndsAtOnceForAnOpponent) {
    RecordingScreen* screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>();
    GameObject* managers = Scene::current().createObject("Managers");
    GameManager* game = managers->addComponent<GameManager>();
    managers->addComponent<AIManager>();
    Player* player = game->GetInstantiatedPlayer();
    game->players.push_back(player);
    game->SeatAsCurrent(player);
    auto shop = std::make_shared<Card>("ларёк");
    shop->category = CardCategory::BusinessSmall;
    QueueItem booking(QueueItemType::BookkeeperTaking, player->seat(), shop);
    booking.bookItems.insert_or_assign(BalanceState::Income, 20000);
    auto course = std::make_shared<Card>("семинар");
    course->category = CardCategory::Workshop;
    const QueueItem courseStep(QueueItemType::CellEvent, player->seat(), course);
    // The step is held by reference, so the queue items must outlive the table; both are locals
    // declared before it.
    struct Case {
        const QueueItem& step;
        std::string asked;
    };
    for (const Case& c : {Case{booking, "bookkeeper ларёк"}, Case{courseStep, "education card семинар"}}) {
        for (const bool bot : {false, true}) {
            SCOPED_TRACE(c.asked + (bot ? " (opponent)" : ""));
            player->isBot = bot;
            screen->asked.clear();
            // A human's step leaves the queue stopped, so it is resumed before each run. Otherwise
            // the opponent's run would start from the state the human's left behind.
            game->ResumeQueue();
            game->RunQueue(c.step);
            EXPECT_EQ(screen->asked, bot ? std::vector<std::string>{} : std::vector<std::string>{c.asked});
            // The queue still runs after an opponent's step and is stopped after a human's, the
            // reverse of whether a request was recorded.
            EXPECT_EQ(game->QueueRuns(), bot);
        }
    }
}

}  // namespace
