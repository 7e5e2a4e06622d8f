#include "achievements/AchievementsManager.h"

#include "engine/Debug.h"
#include "saves/GameSettingsManager.h"

void AchievementsManager::NoteUnchecked(std::string_view operation) {
    if (noted_.count(operation))
        return;
    noted_.emplace(operation);
    Debug::Log("AchievementsManager::" + std::string(operation) + ": no achievement list is loaded, nothing unlocks");
}

void AchievementsManager::ResetData() {
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    profile.AchievementDreams = {};
    profile.AchievementDifficulty = {};
    profile.AchievementCharacters = {};
    profile.AchievementCount = {};
    GameSettings::GameSettingsManager::Save();
}

void AchievementsManager::CheckSpecialAchievement(const Player&, std::string_view) {
    NoteUnchecked("CheckSpecialAchievement");
}

void AchievementsManager::CheckSpecialGivesAchievement(const Player&, const std::set<std::string>&) {
    NoteUnchecked("CheckSpecialGivesAchievement");
}

void AchievementsManager::CheckPlayerVars(const Player&) { NoteUnchecked("CheckPlayerVars"); }

void AchievementsManager::CheckIncomingCard(const Card&) { NoteUnchecked("CheckIncomingCard"); }

void AchievementsManager::CheckSpecialAchievementForCard(const Card&) {
    NoteUnchecked("CheckSpecialAchievementForCard");
}

void AchievementsManager::CheckWin(const WinnerData&) { NoteUnchecked("CheckWin"); }
