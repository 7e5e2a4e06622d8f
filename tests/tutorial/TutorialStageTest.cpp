/*
 * Checks what TutorialManager asks of a TutorialStage, with a stage that draws nothing and records
 * the calls. The manager and the stage sit on one game object, and the scene is stepped by hand in
 * frames of 0.025 s. The test decides when a step's window counts as up, which separates the
 * actions done at once from those that have to wait.
 */
#include "tutorial/TutorialStage.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Kind = TutorialAction::Kind;

// A stage without windows: a step's window is up when the test says so; what is staged is recorded.
class RecordedStage : public TutorialStage {
public:
    // Answers every wait except None, whichever window the step asks for.
    bool windowUp = false;
    std::vector<Kind> staged;
    std::vector<TutorialLoanMark> marks;
    int buttonsGivenBack = 0;

    // A step that waits for nothing is ready even while no window is up.
    bool Holds(TutorialWait wait) const override { return wait == TutorialWait::None || windowUp; }
    void Stage(const TutorialAction& action, int32_t) override { staged.push_back(action.kind); }
    void HideHints() override {}
    void ActiveButtons() override { ++buttonsGivenBack; }
    void ResetPopupPlace() override {}
    void PointAtLoanMark(TutorialLoanMark mark) override { marks.push_back(mark); }
};

// Kinds that never arrive at the stage, so they have to be left out of the expected list.
bool IsRulesOwn(Kind kind) {
    return kind == Kind::Begin || kind == Kind::Named || kind == Kind::StepEvent || kind == Kind::Achievement ||
           kind == Kind::WatchMove;
}

// Appends to what is already in kinds, so that a test can build its expectation phase by phase in
// the order of staging.
void AppendScreenKinds(const std::vector<TutorialAction>& actions, std::vector<Kind>& kinds) {
    for (const TutorialAction& action : actions)
        if (!IsRulesOwn(action.kind))
            kinds.push_back(action.kind);
}

class TutorialStageTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject* object = Scene::current().createObject("Tutorial");
        tutorial = object->addComponent<TutorialManager>();
        stage = object->addComponent<RecordedStage>();
        // The first run takes tutorial mode from the profile: it is switched on after it.
        Scene::current().step(0.025);
        TutorialManager::TutorialEnabled = true;
    }

    TutorialManager* tutorial = nullptr;
    RecordedStage* stage = nullptr;
};

TEST_F(TutorialStageTest, AStepStagesOnTheStageOnlyOnceItsWindowIsUp) {
    // Held in a local because the iterator found below points into it.
    const auto scripted = TutorialScript();
    // Takes the first step that follows another one, waits for a window and has actions for when
    // it is ready. Choosing by these properties and not by id keeps the test valid when the script
    // is reordered.
    const auto waiting = std::find_if(scripted.begin(), scripted.end(), [](const TutorialStep& step) {
        return step.from != -1 && step.wait != TutorialWait::None && !step.whenReady.empty();
    });
    ASSERT_NE(waiting, scripted.end());
    tutorial->CurrentTutorialStep = waiting->from;

    tutorial->MoveToNextStep();
    Scene::current().step(0.025);
    EXPECT_EQ(tutorial->CurrentTutorialStep, waiting->id);
    std::vector<Kind> expected;
    AppendScreenKinds(waiting->atOnce, expected);
    EXPECT_EQ(stage->staged, expected) << "only what is done at once before the window is up";

    stage->windowUp = true;
    // Runs a little past the step's pause, since the last actions come only after it. A pause of 1
    // s gives about 45 frames.
    for (double waited = 0; waited <= waiting->pause + 0.1; waited += 0.025)
        Scene::current().step(0.025);
    AppendScreenKinds(waiting->whenReady, expected);
    AppendScreenKinds(waiting->staging, expected);
    // Without this, a step with no screen actions would pass by comparing two empty lists.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(stage->staged, expected);
}

TEST_F(TutorialStageTest, ALoanMarkShowsOnceUntilAnotherAndDisablingGivesTheButtonsBack) {
    tutorial->CurrentTutorialStep = 4;
    tutorial->ShowBankLoanSumMark();
    tutorial->ShowBankLoanSumMark();
    tutorial->ShowBankLoanYearsMark();
    tutorial->ShowBankLoanSumMark();
    // The calls were Sum, Sum, Years, Sum. Only the direct repeat is dropped; Sum is shown again
    // once Years has come between.
    EXPECT_EQ(stage->marks,
              (std::vector<TutorialLoanMark>{TutorialLoanMark::Sum, TutorialLoanMark::Years, TutorialLoanMark::Sum}));

    tutorial->DisableTutorial();
    EXPECT_EQ(stage->buttonsGivenBack, 1);
    tutorial->DisableTutorial();
    EXPECT_EQ(stage->buttonsGivenBack, 1) << "nothing more once the tutorial is off";
}

}  // namespace
