#include "support/RecordingScreen.h"

#include "party/ScreenRequests.h"

#include "cards/Card.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/BoardCell.h"
#include "game/EventEducation.h"
#include "game/EventIncome.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScreenRequests, ACellEventAsksWhateverScreenTheSceneHasForItsChoice) {
    RecordingScreen* screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>();
    Player* player = Scene::current().createObject("Player")->addComponent<Player>();
    GameObject* education = Scene::current().createObject("Education cell");
    education->addComponent<BoardCell>();
    GameObject* income = Scene::current().createObject("Income cell");
    income->addComponent<BoardCell>();

    education->addComponent<EventEducation>()->ActivateEvent(*player);
    income->addComponent<EventIncome>()->ActivateEvent(*player);

    EXPECT_EQ(screen->asked, (std::vector<std::string>{"choice 0", "choice 1"}));
    EXPECT_EQ(ScreenRequests::instance(), screen);
}

}  // namespace
