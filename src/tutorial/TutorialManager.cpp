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
