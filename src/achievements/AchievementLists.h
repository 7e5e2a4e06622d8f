#pragma once

#include "achievements/AchievementRecords.h"

#include <string_view>

namespace Achievements {

// The three packaged lists, in file order (the order matters to the rules).
struct AchievementLists {
    static constexpr std::string_view kAchievementsPath = "Database/achievements";
    static constexpr std::string_view kWinAchievementsPath = "Database/winAchievements";
    static constexpr std::string_view kSpecialAchievementsPath = "Database/specialAchievements";

    AchievementsData achievements;
    WinAchievementsData winAchievements;
    SpecialAchievementsData specialAchievements;

    // Reads the three resources; a missing or unreadable one is logged and gives an empty list.
    static AchievementLists Load();

    // One resource's text (comments already removed) into its root record.
    static AchievementsData ParseAchievements(std::string_view json);
    static WinAchievementsData ParseWinAchievements(std::string_view json);
    static SpecialAchievementsData ParseSpecialAchievements(std::string_view json);
};

}  // namespace Achievements
