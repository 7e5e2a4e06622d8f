#pragma once

#include "engine/SceneInstance.h"

#include <cstdint>
#include <string>

// The scripted tutorial. The turn engine reads what the current step forces: a dice roll and the
// card a news or routine cell offers; the menus and the party setup read and set its flags.
class TutorialManager : public SceneInstance<TutorialManager> {
public:
    // True while tutorial mode is on (offered at the next new game, or running).
    static inline bool TutorialEnabled = false;

    // The roll the current step forces, or -1 when it forces none.
    int32_t modifyDiceRoll = -1;
    // The id of the card the current step forces, or "" when it forces none.
    std::string returnCardForCurrentStep;

    // A window's or the dice button's click (-1 for the dice button, the bookkeeping and the
    // notification windows). The step chain that advances on it comes with the tutorial script.
    void handleButtonClicks(int32_t index) { lastClick = index; }
    // The last click reported; none yet is -2.
    int32_t lastClick = -2;
    // A balance-sheet tab's press, with its tab's number. The steps that wait for one come with
    // the tutorial script.
    void handleStatClicks(int32_t button) { lastStatClick = button; }
    int32_t lastStatClick = -2;

    // The script's step id; -1 before the start and after the end.
    int32_t CurrentTutorialStep = -1;
    // A tutorial game runs: from its first step until the tutorial is disabled.
    bool TutorialInProcess = false;
    // The next new game starts the tutorial without asking.
    bool IsReplayTutorial = false;

    // The loan panel's marks, each shown once until another one is: the sum slider, the years
    // slider, the checkout button. The pointer that shows them comes with the tutorial script; the
    // flags are not reset when the tutorial ends.
    void ShowBankLoanSumMark();
    void ShowBankLoanYearsMark();
    void ShowBankLoanOkMark();
    bool _bankSumMarkShowed = false;
    bool _bankYearsMarkShowed = false;
    bool _bankOkMarkShowed = false;

    // The step id after `id` in the script's order; -1 starts at the first step, the last step
    // has none (-1).
    static int32_t NextStepId(int32_t id);
    // Leaves the current step for the next one; leaving -1 starts the tutorial game. The steps'
    // own actions come with the tutorial script.
    void MoveToNextStep();
    // Ends tutorial mode: flags cleared here and in the profile, the step back to -1. Nothing when
    // the tutorial is not on.
    void DisableTutorial();
    // Arms a replay: the profile's flag and tutorial mode on, the next new game starting it at once.
    void ReplayTutorial();
    // Tutorial mode from the profile's flag, the step back to -1.
    void ApplyProfileFlag();
};
