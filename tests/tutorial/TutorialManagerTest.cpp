#include "engine/Scene.h"
#include "saves/GameSettingsManager.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialManagerTest, DisablingEndsTheTutorialHereAndInTheProfile) {
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    TutorialManager::TutorialEnabled = true;
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    tutorial->inProgress = true;
    tutorial->replay = true;
    tutorial->step = 4;
    tutorial->DisableTutorial();
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_FALSE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    EXPECT_FALSE(tutorial->inProgress);
    EXPECT_FALSE(tutorial->replay);
    EXPECT_EQ(tutorial->step, -1);
}

TEST(TutorialManagerTest, DisablingWhenTheTutorialIsOffChangesNothing) {
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    tutorial->step = 4;
    tutorial->replay = true;
    tutorial->DisableTutorial();
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    EXPECT_EQ(tutorial->step, 4);
    EXPECT_TRUE(tutorial->replay);
}

}  // namespace
