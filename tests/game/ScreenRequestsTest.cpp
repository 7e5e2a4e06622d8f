#include "game/ScreenRequests.h"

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

// A screen that records what the rules ask of it, in order.
class RecordedScreen : public ScreenRequests {
public:
    std::vector<std::string> asked;

    void ShowEvent(const std::shared_ptr<const Card>& card) override { asked.push_back("event " + (card ? card->id() : "")); }
    void ShowChoice(ChoiceType type) override { asked.push_back("choice " + std::to_string(static_cast<int32_t>(type))); }
    void ShowNotification(std::string title, std::string, bool) override { asked.push_back("notification " + title); }
    void ShowAchievements() override { asked.push_back("achievements"); }
    bool OpenWindow() const override { return false; }
    bool BookkeeperIsShowed() const override { return false; }
};

TEST(ScreenRequests, ACellEventAsksWhateverScreenTheSceneHasForItsChoice) {
    RecordedScreen* screen = Scene::current().createObject("Screen")->addComponent<RecordedScreen>();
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
