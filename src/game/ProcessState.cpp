#include "game/ProcessState.h"

#include "config/Localization.h"
#include "config/SettingsFile.h"
#include "config/SettingsManager.h"
#include "engine/EngineState.h"
#include "tutorial/TutorialManager.h"
#include "ui/CameraMovement.h"
#include "utils/CustomExtentions.h"

void ProcessState::ResetAll(uint32_t seed) {
    EngineState::Reset(seed);
    SettingsFile::RestoreBuiltInDefaults();
    SettingsManager::allowedResolutions.clear();
    Localization::UnloadLocalization();
    TutorialManager::TutorialEnabled = false;
    CustomExtentions::SeedShuffle(seed);
    ResetForParty();
}

void ProcessState::ResetForParty() {
    CameraMovement::super = false;
    if (SettingsManager* settings = SettingsManager::instance())
        settings->notifEventIgnore = false;
}
