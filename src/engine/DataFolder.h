#pragma once

#include <filesystem>

// The app's persistent data folder (saves, the profile, custom characters, stored preferences,
// the diagnostics log): LIFEGAME_DATA_DIR when set, read at each call so that tests can give each
// case a fresh folder; otherwise the platform's app data location. Made when missing, readable
// by its owner alone.
class DataFolder {
public:
    static std::filesystem::path Path();
};
