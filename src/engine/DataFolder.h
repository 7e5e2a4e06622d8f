#pragma once

#include <filesystem>
#include <string_view>

// The app's persistent data folder (saves, the profile, custom characters, stored preferences,
// the diagnostics log): LIFEGAME_DATA_DIR when set, read at each call so that tests can give each
// case a fresh folder; otherwise the platform's app data location. Made when missing, readable
// by its owner alone.
class DataFolder {
public:
    static std::filesystem::path Path();

    // The player's files in it, by name: their readers and writers, and the words that tell the
    // player what became of one (FileProblemText), take the names here.
    static constexpr std::string_view kSavedGames = "savedGames.dat";
    static constexpr std::string_view kSettings = "settings.dat";
    static constexpr std::string_view kProfile = "GameSettings.dat";
    static constexpr std::string_view kPrefs = "prefs.ini";
    static constexpr std::string_view kAchievements = "unlockedAchievements.txt";
};
