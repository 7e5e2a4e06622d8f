/*
 * Puts process-wide state back to its starting values so that one run does not leak into the next.
 * The full reset ends with the smaller party reset, which can also be called alone between two
 * parties.
 */
#include "game/ProcessState.h"

#include "achievements/AchievementsManager.h"
#include "config/BuildInfo.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SettingsFile.h"
#include "config/SettingsManager.h"
#include "engine/EngineState.h"
#include "game/CameraGlide.h"
#include "game/LinkOpener.h"
#include "saves/SaveLoad.h"
#include "tutorial/TutorialManager.h"
#include "utils/CustomExtentions.h"
#include "utils/EventAnalytics.h"
#include "utils/balnith/EventManager.h"
#include "utils/balnith/FResources.h"

void ProcessState::ResetAll(uint32_t seed) {
    EngineState::Reset(seed);
    AchievementsManager::ResetProcessState();
    EventAnalytics::SetService(nullptr);
    // With no opener set, links are only logged until a platform opener is installed again.
    LinkOpener::SetOpener(nullptr);
    SettingsFile::RestoreBuiltInDefaults();
    SettingsManager::allowedResolutions.clear();
    Localization::UnloadLocalization();
    TutorialManager::TutorialEnabled = false;
    CustomExtentions::SeedShuffle(seed);
    SaveLoad::savedGames.clear();
    SaveLoad::listFileStamp.reset();
    SaveLoad::lastWritten.reset();
    // Read from a default-constructed limits object, so the default is kept in one place and a
    // changed limit does not outlive the reset.
    SaveLoad::maxFileBytes = StateFileLimits{}.maxFileBytes;
    GameSettings::GameSettingsManager::Unload();
    BalnithEngine::EventManager::Quit();
    BalnithEngine::EventManager::limitQueueProcesing = false;
    BalnithEngine::EventManager::queueProcessTime = 0;
    BalnithEngine::FResources::instances.clear();
    BuildInfo::Reset();
    ResetForParty();
}

void ProcessState::ResetForParty() {
    CameraGlide::super = false;
    // The flag belongs to the settings instance, so there is nothing to clear when none exists.
    if (SettingsManager* settings = SettingsManager::instance())
        settings->notifEventIgnore = false;
}
