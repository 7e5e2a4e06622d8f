/*
 * Holds the profile in memory beside two snapshots, and writes the file when the profile differs
 * from both. Users change fields through the reference from Settings, so a change is found only by
 * comparing whole records.
 */
#include "config/GameSettingsManager.h"

#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "utils/statefile/StateFile.h"

#include <system_error>

namespace GameSettings {

std::filesystem::path GameSettingsManager::Path() {
    return DataFolder::Path() / DataFolder::kProfile;
}

GameSettings& GameSettingsManager::Settings() {
    if (!settings_)
        Load();
    return *settings_;
}

void GameSettingsManager::Load() {
    const std::filesystem::path path = Path();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Debug::Log("GameSettings Does Not Exist");
        settings_ = GameSettings{};
        // An equal snapshot means an untouched new profile is not written by SaveIfChanged.
        stored_ = settings_;
        return;
    }
    // The reader logs why the file cannot be read, and keeps it for a later run (StateFile::Load).
    std::optional<GameSettings> read = StateFile::Load<GameSettings>(path);
    settings_ = read.value_or(GameSettings{});
    stored_ = settings_;
    Debug::Log("GameSettings Loaded");
}

bool GameSettingsManager::Save() {
    const GameSettings& settings = Settings();
    // Set before the write, so that after a failure SaveIfChanged stays quiet until the profile
    // changes again.
    tried_ = settings;
    if (!StateFile::Write(Path(), settings))
        return false;
    stored_ = settings;
    Debug::Log("GameSettings Saved");
    return true;
}

void GameSettingsManager::SaveIfChanged() {
    if (settings_ && settings_ != stored_ && settings_ != tried_)
        Save();
}

}  // namespace GameSettings
