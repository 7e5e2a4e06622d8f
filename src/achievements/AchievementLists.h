#pragma once

#include "achievements/AchievementRecords.h"

#include <string_view>
#include <vector>

namespace Achievements {

// The three packaged lists, in file order (the order matters to the rules).
struct AchievementLists {
    static constexpr std::string_view kAchievementsPath = "Database/achievements";
    static constexpr std::string_view kWinAchievementsPath = "Database/winAchievements";
    static constexpr std::string_view kSpecialAchievementsPath = "Database/specialAchievements";

    std::vector<AchievementData> achievements;
    std::vector<WinAchievementData> winAchievements;
    std::vector<SpecialAchievementData> specialAchievements;

    // Reads the three resources; a missing or unreadable one is logged and gives an empty list.
    static AchievementLists Load();

    // One resource's text (comments already removed) into its list.
    static std::vector<AchievementData> ParseAchievements(std::string_view json);
    static std::vector<WinAchievementData> ParseWinAchievements(std::string_view json);
    static std::vector<SpecialAchievementData> ParseSpecialAchievements(std::string_view json);
};

}  // namespace Achievements
