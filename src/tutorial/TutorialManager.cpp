#include "tutorial/TutorialManager.h"

#include "saves/GameSettingsManager.h"

#include <algorithm>
#include <array>

namespace {

// The script's steps in the order they are played.
constexpr auto kStepOrder = std::to_array<int32_t>({
    11,  12,  13,  14,  22,  23,  31,  32,  33,  41,  42,  43,  44,  45,   51,   52,   53,  54,  55,  56, 57,
    61,  62,  63,  64,  65,  66,  71,  72,  81,  82,  83,  84,  91,  92,   93,   101,  102, 103, 104, 105,
    111, 112, 113, 114, 115, 116, 117, 118, 119, 1110, 1111, 1112, 121, 122, 123, 131, 132, 133, 134, 135});

}  // namespace

int32_t TutorialManager::NextStepId(int32_t id) {
    if (id == -1)
        return kStepOrder.front();
    const auto at = std::find(kStepOrder.begin(), kStepOrder.end(), id);
    if (at == kStepOrder.end() || at + 1 == kStepOrder.end())
        return -1;
    return *(at + 1);
}

void TutorialManager::MoveToNextStep() {
    const int32_t next = NextStepId(CurrentTutorialStep);
    if (CurrentTutorialStep == -1 && next != -1)
        TutorialInProcess = true;
    CurrentTutorialStep = next;
}

void TutorialManager::DisableTutorial() {
    if (!TutorialEnabled)
        return;
    TutorialInProcess = false;
    TutorialEnabled = false;
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
    IsReplayTutorial = false;
    CurrentTutorialStep = -1;
}

void TutorialManager::ReplayTutorial() {
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    IsReplayTutorial = true;
    ApplyProfileFlag();
}

void TutorialManager::ApplyProfileFlag() {
    TutorialEnabled = GameSettings::GameSettingsManager::Settings().TutorialEnabled;
    CurrentTutorialStep = -1;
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
