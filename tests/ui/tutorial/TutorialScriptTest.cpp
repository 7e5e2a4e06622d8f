/*
 * Checks the rules by which the tutorial's script moves from step to step and what it forces or
 * shows on the way. Most tests put the tutorial on a step with At, send it a report of a button or
 * tab, step the clock and read CurrentTutorialStep. A report may move the step at once, after a
 * delay or not at all, so the clock is stopped on both sides of a delay. The rest cover the forced
 * dice and cards, the end of the tutorial and the popup's text.
 */
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "tutorial/TutorialStep.h"
#include "ui/turn/EventView.h"
#include "ui/tutorial/TutorialFixture.h"
#include "ui/tutorial/TutorialGuide.h"
#include "ui/tutorial/TutorialPopup.h"

#include <algorithm>
#include <map>

namespace {

class TutorialScriptTest : public TutorialFixture {
protected:
    // Drops whatever the last case left pending and turns tutorial mode on again.
    void Fresh() {
        // The order matters: the flag has to be true when the case starts, because the tutorial
        // does not move on while it is off.
        tutorial->DisableTutorial();
        TutorialManager::TutorialEnabled = true;
    }
};

TEST_F(TutorialScriptTest, ClickReportsAdvanceAtOnceAfterTheirDelayOrOnlyOnTheirIndex) {
    // delay: -1 at once, 0 never, else the seconds.
    const struct {
        // The same step can answer differently to different indexes: 32 moves on 1 but not on 0 or
        // 2, while 92 moves on both 0 and 2. Steps 22 and 43 ignore the button report here; a tab
        // moves them.
        int32_t id;
        int32_t index;
        double delay;
    } cases[] = {{13, -1, 1.5}, {41, -1, 1.5}, {111, -1, 1.5}, {51, -1, 1.0},  {61, -1, 2.0}, {31, -1, 0.5},
                 {81, -1, 0.5}, {91, -1, 0.5}, {32, 1, -1},    {32, 0, 0},     {32, 2, 0},    {112, 1, -1},
                 {112, 0, 0},   {52, 0, -1},   {52, 1, 0},     {53, 2, 0},     {82, 0, -1},   {113, 0, -1},
                 {92, 0, -1},   {92, 2, -1},   {14, -1, -1},   {1110, -1, -1}, {134, -1, -1}, {22, -1, 0},
                 {43, -1, 0},   {11, -1, 0},   {12, -1, 0},    {120, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " index " + std::to_string(c.index));
        Fresh();
        At(c.id);
        tutorial->handleButtonClicks(c.index);
        // The next id is looked up, not counted, because ids have gaps: 23 is followed by 31.
        const int32_t next = TutorialManager::NextStepId(c.id);
        if (c.delay < 0) {
            EXPECT_EQ(tutorial->CurrentTutorialStep, next);
            continue;
        }
        if (c.delay == 0) {
            // Three seconds outlast the longest delay in the table, 2.0, so a late advance would
            // be noticed.
            StepSeconds(3);
            EXPECT_EQ(tutorial->CurrentTutorialStep, c.id);
            continue;
        }
        // Brackets the delay: for 1.5 seconds the step must still be the old one at 1.45 and the
        // next one at 1.55.
        StepSeconds(c.delay - 0.05);
        EXPECT_EQ(tutorial->CurrentTutorialStep, c.id);
        StepSeconds(0.1);
        EXPECT_EQ(tutorial->CurrentTutorialStep, next);
    }
}

TEST_F(TutorialScriptTest, TheLastStepsFirstReportEndsTheTutorialWithItsEvents) {
    At(135);
    tutorial->handleButtonClicks(2);
    // The end clears both the manager's flag and the stored setting, and sets the step to -1. The
    // events are compared in order.
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_FALSE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Tutorial_done", "complete"}));
}

TEST_F(TutorialScriptTest, TheDicePressIsReportedBeforeTheRollIsReadAndTheIdMovesOnlyAfterItsDelay) {
    const struct {
        int32_t pressedAt;
        int32_t roll;
        int32_t idAfterPress;
    } cases[] = {{13, 4, 13}, {23, 6, 31},   {41, 4, 41},   {51, 4, 51},   {61, 6, 61},   {71, 4, 72}, {81, 3, 81},
                 {91, 3, 91}, {101, 6, 102}, {111, 7, 111}, {121, 4, 122}, {131, 5, 132}, {14, -1, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressedAt);
        Fresh();
        At(c.pressedAt);
        tutorial->handleButtonClicks(-1);
        EXPECT_EQ(tutorial->CurrentTutorialStep, c.idAfterPress);
        // The roll is read after the press, and it must be right whether or not the id has moved
        // by then: 13 is still 13 and gives 4, while 23 is already 31 and gives 6. Step 14 gives
        // -1, which no dice can show.
        EXPECT_EQ(tutorial->modifyDiceRoll(), c.roll);
    }
    Fresh();
    At(13);
    tutorial->handleButtonClicks(-1);
    // Just short of the 1.5 second delay of step 13, so a roll that is read late still finds the
    // same step and the same 4.
    StepSeconds(1.45);
    EXPECT_EQ(tutorial->CurrentTutorialStep, 13);
    EXPECT_EQ(tutorial->modifyDiceRoll(), 4);
}

TEST_F(TutorialScriptTest, EachStepForcesItsCardAndADicePressFixesTheLandingsCardOnce) {
    const std::map<int32_t, std::string> forced = {{14, "купили обновку"},
                                                   {33, "подготовка руководителя туториал"},
                                                   {41, "антивирус туториал"},
                                                   {54, "репетиторство"},
                                                   {72, "сверхурочная работа 2"},
                                                   {84, "нейл-сервис"},
                                                   {93, "целеполагание"},
                                                   {114, "деревенский дом"},
                                                   {122, "quest[3]"}};
    // The sweep also passes ids that have no row, such as 124, and -1; any id outside the map must
    // give an empty card.
    for (int32_t id = -1; id <= 1112; ++id) {
        At(id);
        const auto card = forced.find(id);
        EXPECT_EQ(tutorial->returnCardForCurrentStep(), card == forced.end() ? "" : card->second) << id;
    }
    const struct {
        // The landing's card can be that of the following step: a press at 13 gives the card
        // listed for 14 and one at 71 the card for 72, while 41 gives its own. Presses at 23 and
        // 111 fix none.
        int32_t pressedAt;
        std::string landing;
    } presses[] = {{13, "купили обновку"},
                   {41, "антивирус туториал"},
                   {71, "сверхурочная работа 2"},
                   {121, "quest[3]"},
                   {23, ""},
                   {111, ""}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.pressedAt);
        Fresh();
        At(press.pressedAt);
        tutorial->handleButtonClicks(-1);
        // The delayed advance may run before the landing: the card stays the one fixed at the press.
        StepSeconds(2.5);
        EXPECT_EQ(tutorial->TakeLandingCard(), press.landing);
        // Taking the card clears it, so a second landing without a new press gets nothing.
        EXPECT_EQ(tutorial->TakeLandingCard(), "");
    }
}

TEST_F(TutorialScriptTest, OnlyTheIncomeTabAtItsStepAndTheExpenseTabAtItsStepAdvance) {
    const struct {
        int32_t id;
        int32_t tab;
        bool advances;
    } cases[] = {{22, 2, true}, {22, 3, false}, {43, 3, true}, {43, 2, false}, {44, 3, false}, {13, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " tab " + std::to_string(c.tab));
        Fresh();
        At(c.id);
        tutorial->handleStatClicks(c.tab);
        // Even a matching tab does not move the step at once; the advance comes within the next
        // 0.15 seconds.
        EXPECT_EQ(tutorial->CurrentTutorialStep, c.id);
        StepSeconds(0.15);
        EXPECT_EQ(tutorial->CurrentTutorialStep, c.advances ? TutorialManager::NextStepId(c.id) : c.id);
    }
}

TEST_F(TutorialScriptTest, TwoReportsBeforeTheDelayedAdvanceMakeOneStep) {
    At(13);
    tutorial->handleButtonClicks(-1);
    StepSeconds(0.5);
    tutorial->handleButtonClicks(-1);
    // This is 2.05 seconds after the first report and 1.55 after the second, so both delays of 1.5
    // would have run out. A second advance would have carried the step past 14.
    StepSeconds(1.55);
    EXPECT_EQ(tutorial->CurrentTutorialStep, 14);
    StepSeconds(3);
    EXPECT_EQ(tutorial->CurrentTutorialStep, 14);
}

TEST_F(TutorialScriptTest, AnIdWithoutARowChangesNothingAndIsLogged) {
    Debug::Capture capture;
    // Step 124 has no row to move on from, so the id must stay as it is and appear in the log.
    At(124);
    tutorial->MoveToNextStep();
    EXPECT_EQ(tutorial->CurrentTutorialStep, 124);
    EXPECT_TRUE(capture.contains("Something happened in tutorial @ step 124"));
}

TEST_F(TutorialScriptTest, MovingOnDoesNothingWhileTheTutorialIsOff) {
    TutorialManager::TutorialEnabled = false;
    tutorial->MoveToNextStep();
    StepSeconds(1);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
    EXPECT_FALSE(tutorial->TutorialInProcess);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(TutorialScriptTest, ThePopupShowsItsStepsTextAndTheMissingKeyTextForAKeyOfZeroOrLess) {
    TutorialPopup* popup = TutorialGuide::instance()->popup();
    const struct {
        int32_t key;
        std::string text;
    } cases[] = {{0, "Can't find string with key 0"},
                 {-7, "Can't find string with key -7"},
                 {13, Localization::StringForKey("tutorial13")}};
    for (const auto& c : cases) {
        popup->setupPopup(c.key);
        EXPECT_EQ(popup->text(), c.text);
        // Setting up a popup restarts its fade from 0, even though the case before left it fully
        // shown.
        EXPECT_EQ(popup->alpha(), 0.0f);
        StepSeconds(0.55);
        EXPECT_EQ(popup->alpha(), 1.0f);
    }
    // With a start position of 0, rfind matches only at the beginning, so this says that the text
    // does not start with that sign.
    EXPECT_NE(Localization::StringForKey("tutorial13").rfind("#", 0), 0u);
    popup->minimize();
    StepSeconds(0.55);
    EXPECT_EQ(popup->alpha(), 0.0f);
}

TEST_F(TutorialScriptTest, TheTextOfAStepWhoseAcceptWaitsForOneCourseNamesThatCourseInBothLanguages) {
    TutorialGuide* guide = TutorialGuide::instance();
    for (const char* language : {"ru", "en"}) {
        SettingsManager::instance()->currentLanguage = language;
        // The language is applied before the card and the text are fetched, so that the title and
        // the popup are compared in the same language.
        Localization::ApplyCurrentLanguage();
        // The catalogue's and the tree's steps: Accept is off for every course but the step's.
        for (const int32_t id : {33, 93}) {
            const TutorialStep* step = TutorialStepOf(id);
            ASSERT_NE(step, nullptr);
            const auto course = CardsDeck::instance()->GetCardByID(std::string(step->card));
            ASSERT_NE(course, nullptr) << id;
            // The popup action is taken from the step's own staging and run through Stage, so the
            // text is built by the guide and not set by the test.
            const auto popup = std::find_if(step->staging.begin(), step->staging.end(), [](const TutorialAction& a) {
                return a.kind == TutorialAction::Kind::Popup;
            });
            ASSERT_NE(popup, step->staging.end()) << id;
            guide->Stage(*popup, id);
            const std::string& text = guide->popup()->text();
            EXPECT_NE(text.find(course->title()), std::string::npos) << language << " " << id << ": " << text;
            // The course's title has to stand in the text, with no '@' left anywhere.
            EXPECT_EQ(text.find('@'), std::string::npos) << language << " " << id << ": " << text;
        }
    }
}

}  // namespace
