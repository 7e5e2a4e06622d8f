#pragma once

#include "engine/SceneInstance.h"

#include <cstdint>
#include <string>

// The scripted tutorial. The turn engine reads what the current step forces: a dice roll and the
// card a news or routine cell offers.
class TutorialManager : public SceneInstance<TutorialManager> {
public:
    // True while the scripted tutorial runs.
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

    // The script's step; -1 when none runs.
    int32_t step = -1;
    bool inProgress = false;
    // The tutorial is played again from the menu.
    bool replay = false;

    // The loan panel's marks, each shown once until another one is: the sum slider, the years
    // slider, the checkout button. The pointer that shows them comes with the tutorial script; the
    // flags are not reset when the tutorial ends.
    void ShowBankLoanSumMark();
    void ShowBankLoanYearsMark();
    void ShowBankLoanOkMark();
    bool _bankSumMarkShowed = false;
    bool _bankYearsMarkShowed = false;
    bool _bankOkMarkShowed = false;

    // Ends tutorial mode: flags cleared here and in the profile, the step back to -1. Nothing when
    // the tutorial is not on.
    void DisableTutorial();
};
