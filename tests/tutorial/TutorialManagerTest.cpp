/*
 * Checks how the tutorial is switched on, refused, replayed and ended. Two flags are involved: the
 * static one on TutorialManager holds for the running game, the one in the profile settings is the
 * player's stored choice, and the tests pin down which calls change both and which change one. A
 * step of -1 means that no step is under way. Both flags outlive a single manager object, so the
 * tests set the values they depend on before they act.
 */
#include "cards/CardsDeck.h"
#include "config/GameSettingsManager.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialManagerTest, DisablingEndsTheTutorialHereAndInTheProfile) {
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    TutorialManager::TutorialEnabled = true;
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    tutorial->TutorialInProcess = true;
    tutorial->IsReplayTutorial = true;
    // A step in the middle of the script, so that the -1 expected below can only come from the
    // reset.
    tutorial->CurrentTutorialStep = 4;
    tutorial->DisableTutorial();
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_FALSE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    EXPECT_FALSE(tutorial->TutorialInProcess);
    EXPECT_FALSE(tutorial->IsReplayTutorial);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
}

TEST(TutorialManagerTest, DisablingWhenTheTutorialIsOffChangesNothing) {
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    tutorial->CurrentTutorialStep = 4;
    tutorial->IsReplayTutorial = true;
    // The static flag is not set here and has to be off at this point. With it on, the call would
    // clear the profile flag and the step, as in the test above.
    tutorial->DisableTutorial();
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    EXPECT_EQ(tutorial->CurrentTutorialStep, 4);
    EXPECT_TRUE(tutorial->IsReplayTutorial);
}

}  // namespace

namespace {

TEST(TutorialManagerTest, WithoutACardDatabaseToCheckTheStartDisablesTheTutorial) {
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    TutorialManager::TutorialEnabled = true;
    // The scene holds no CardsDeck, so the first move must end in a switched-off tutorial and not
    // in step 11.
    tutorial->MoveToNextStep();
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
    EXPECT_FALSE(tutorial->TutorialInProcess);
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
}

TEST(TutorialManagerTest, UnsoundDataOffersNoTutorialThisRunAndTheProfileKeepsItsOffer) {
    CardsDeck* deck = Scene::current().createObject("Deck")->addComponent<CardsDeck>();
    deck->setEnabled(false);
    ASSERT_TRUE(deck->InitCardsData(R"({"Routine": {"купили обновку": {}}})"));
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    TutorialManager::TutorialEnabled = true;
    Debug::Capture capture;
    // Asking for the offer is what runs the data check here. It turns off the static flag only, so
    // sound data can bring the offer back in a later run.
    EXPECT_FALSE(tutorial->CanOffer());
    // Each problem is an error line.
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, ""));
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    // A start forced past the refused offer must not reach the first step either.
    tutorial->MoveToNextStep();
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
}

TEST(TutorialManagerTest, StepOrderCrossesEveryRunAndEndsAfterTheLastStep) {
    // Step ids do not follow each other as numbers: 14 is followed by 22, and 119 by 1110, whose
    // run ends at 1112 and goes on to 121. From -1 the order begins at 11. The last step 135, and
    // an id such as 7, give -1.
    const struct {
        int32_t from;
        int32_t next;
    } cases[] = {{-1, 11}, {14, 22}, {57, 61}, {119, 1110}, {1112, 121}, {134, 135}, {135, -1}, {7, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TutorialManager::NextStepId(c.from), c.next) << c.from;
}

TEST(TutorialManagerTest, ReplayArmsTheTutorialFromTheProfileAtItsStart) {
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
    // Left over from an earlier run; a replay that kept it would go on from the middle.
    tutorial->CurrentTutorialStep = 33;
    tutorial->ReplayTutorial();
    EXPECT_TRUE(TutorialManager::TutorialEnabled);
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    EXPECT_TRUE(tutorial->IsReplayTutorial);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
}

TEST(TutorialManagerTest, TheProfileFlagSetsTutorialModeBothWays) {
    TutorialManager* tutorial = Scene::current().createObject("Tutorial")->addComponent<TutorialManager>();
    // True comes first, so the second pass shows that the flag is also cleared and not merely set.
    for (const bool flag : {true, false}) {
        GameSettings::GameSettingsManager::Settings().TutorialEnabled = flag;
        tutorial->ApplyProfileFlag();
        EXPECT_EQ(TutorialManager::TutorialEnabled, flag);
    }
}

}  // namespace
