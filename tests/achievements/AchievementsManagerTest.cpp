/*
 * Fills the settings profile with achievement progress, resets it through AchievementsManager and
 * reads the profile back to see that the progress is gone.
 */
#include "achievements/AchievementsManager.h"

#include "engine/Scene.h"
#include "saves/GameSettingsManager.h"

#include <gtest/gtest.h>

namespace {

using GameSettings::GameSettingsManager;

TEST(AchievementsManager, ResetDataEmptiesTheProgressAndWritesTheProfile) {
    GameSettingsManager::Unload();
    auto& profile = GameSettingsManager::Settings();
    profile.AchievementDreams = {"яхта"};
    profile.AchievementDifficulty = {"Easy"};
    profile.AchievementCharacters = {7};
    profile.AchievementCount.insert_or_assign("12", 3);
    profile.TutorialEnabled = false;

    AchievementsManager::instance()->ResetData();
    // Dropping the loaded settings makes the next Settings() call load them again, so the
    // expectations see what was written and not the object edited above.
    GameSettingsManager::Unload();
    const auto& reread = GameSettingsManager::Settings();
    EXPECT_TRUE(reread.AchievementDreams.empty());
    EXPECT_TRUE(reread.AchievementDifficulty.empty());
    EXPECT_TRUE(reread.AchievementCharacters.empty());
    EXPECT_EQ(reread.AchievementCount.size(), 0u);
    EXPECT_FALSE(reread.TutorialEnabled);
    GameSettingsManager::Unload();
}

}  // namespace
