#include "config/GameSettingsManager.h"

#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/UnreadableFile.h"
#include "utils/statefile/StateFile.h"

#include <system_error>

namespace GameSettings {

std::filesystem::path GameSettingsManager::Path() {
    return DataFolder::Path() / "GameSettings.dat";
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
        stored_ = settings_;
        return;
    }
    // The reader logs why the file cannot be read.
    std::optional<GameSettings> read = StateFile::Read<GameSettings>(path);
    if (!read)
        UnreadableFile::MoveAside(path);
    settings_ = read.value_or(GameSettings{});
    stored_ = settings_;
    Debug::Log("GameSettings Loaded");
}

bool GameSettingsManager::Save() {
    stored_ = Settings();
    if (!StateFile::Write(Path(), *stored_))
        return false;
    Debug::Log("GameSettings Saved");
    return true;
}

void GameSettingsManager::SaveIfChanged() {
    if (settings_ && settings_ != stored_)
        Save();
}

}  // namespace GameSettings
