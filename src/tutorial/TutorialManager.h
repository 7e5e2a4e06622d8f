#pragma once

#include "config/TutorialMode.h"
#include "engine/SceneInstance.h"
#include "engine/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TutorialAction;
struct TutorialStep;
enum class TutorialWait;

// The scripted tutorial: one human on the tutorial character led step by step. Each step waits for
// the window it is about and stages what the screen shows (`TutorialStage`: the buttons switched,
// its text, the pointer on the control to use or a drag demonstration). Windows and the turn engine
// report clicks to it, which start the next step at once or after a delay; the turn engine reads the
// roll and the card the current step forces.
class TutorialManager : public SceneInstance<TutorialManager>, public TutorialMode {
public:
    static constexpr const char* kMoveTimer = "MoveToNextStep";

    // The script's step id; -1 before the start and after the end.
    int32_t CurrentTutorialStep = -1;
    // A tutorial game runs: from its first step until the tutorial is disabled.
    bool TutorialInProcess = false;
    // The next new game starts the tutorial without asking.
    bool IsReplayTutorial = false;
    // Which loan-panel mark the pointer shows.
    bool _bankYearsMarkShowed = false;
    bool _bankSumMarkShowed = false;
    bool _bankOkMarkShowed = false;
    // The last click and tab reports; none yet is -2.
    int32_t lastClick = -2;
    int32_t lastStatClick = -2;

    // The roll the current step forces, or -1 when it forces none.
    int32_t modifyDiceRoll() const;
    // The id of the card the current step forces, or "" when it forces none.
    std::string returnCardForCurrentStep() const;
    // The card a news or routine cell offers on the landing after the last dice press, fixed at
    // that press; taken once.
    std::string TakeLandingCard();

    // A window's or the dice button's click (-1 for every caller but the choice dialog).
    void handleButtonClicks(int32_t index);
    // A balance-sheet tab's press, with the tab's number.
    void handleStatClicks(int32_t button);

    // The step id after `id` in the script; -1 starts at the first step, the last has none (-1).
    static int32_t NextStepId(int32_t id);
    // Starts the next step's task; nothing while the tutorial is off. The start (from -1) checks
    // the data first: a failed check logs its problems and starts nothing.
    void MoveToNextStep();
    // Whether the tutorial may be offered this run: tutorial mode on and its data checked sound
    // (checked once per run, when the card database is loaded). Unsound data switches tutorial
    // mode off for the run and leaves the profile's flag as it is.
    bool CanOffer();
    // Ends tutorial mode: every pending advance and step task dropped, the buttons given back, the
    // flags cleared here and in the profile. Nothing when the tutorial is not on.
    void DisableTutorial();
    // Arms a replay: the profile's flag and tutorial mode on, the next new game starting it at once.
    void ReplayTutorial();
    // Tutorial mode from the profile's flag, the step back to -1.
    void ApplyProfileFlag();
    // Ends tutorial mode for a party that is not the tutorial's own (its script has not begun): the
    // offer may stand armed before a party, but only the tutorial's party plays with it.
    static void EndBeforeOrdinaryParty();

    // The loan panel's marks: the pointer on the sum, the term or the checkout, each once until
    // another is shown.
    void ShowBankLoanSumMark();
    void ShowBankLoanYearsMark();
    void ShowBankLoanOkMark();

protected:
    void OnFirstRun() override;

private:
    Task MoveToNextStepProcess(uint64_t generation);
    Task WatchMove(uint64_t generation);
    void AdvanceAfter(double seconds);
    void AdvanceNow();
    bool Holds(TutorialWait wait) const;
    void Apply(const std::vector<TutorialAction>& actions);
    void Apply(const TutorialAction& action);
    void ResetMarks();
    void FixLandingCard();
    static bool IsDiceStep(const TutorialStep& step);
    void HideHints();

    // The data check's result, once it has run.
    std::optional<bool> dataSound_;
    // Raised by every disable: a task that finds it changed after a wait ends there.
    uint64_t generation_ = 0;
    std::string landingCard_;
};
