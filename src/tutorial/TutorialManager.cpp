#include "tutorial/TutorialManager.h"

#include "saves/GameSettingsManager.h"

void TutorialManager::DisableTutorial() {
    if (!TutorialEnabled)
        return;
    inProgress = false;
    TutorialEnabled = false;
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
    replay = false;
    step = -1;
}

void TutorialManager::ShowBankLoanSumMark() {
    if (_bankSumMarkShowed)
        return;
    _bankSumMarkShowed = true;
    _bankYearsMarkShowed = false;
    _bankOkMarkShowed = false;
}

void TutorialManager::ShowBankLoanYearsMark() {
    if (_bankYearsMarkShowed)
        return;
    _bankYearsMarkShowed = true;
    _bankSumMarkShowed = false;
    _bankOkMarkShowed = false;
}

void TutorialManager::ShowBankLoanOkMark() {
    if (_bankOkMarkShowed)
        return;
    _bankOkMarkShowed = true;
    _bankSumMarkShowed = false;
    _bankYearsMarkShowed = false;
}
