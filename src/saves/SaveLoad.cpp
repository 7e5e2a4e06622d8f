#include "saves/SaveLoad.h"

#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "saves/SaveStateRecords.h"
#include "saves/UnreadableFile.h"

#include <system_error>

std::filesystem::path SaveLoad::savesPath() { return DataFolder::Path() / "savedGames.dat"; }

void SaveLoad::InitFromBinary() {
    const std::filesystem::path path = savesPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    std::optional<std::vector<SavedGame>> read = StateFile::Read<std::vector<SavedGame>>(path);
    if (read) {
        savedGames = std::move(*read);
        return;
    }
    Debug::LogError("Не удалось десериализовать сохранения");
    // Kept under another name: the saves may be recoverable, and the next save starts a new file.
    UnreadableFile::MoveAside(path);
    savedGames.clear();
}

bool SaveLoad::SaveToBinary() {
    if (StateFile::Write(savesPath(), savedGames))
        return true;
    Debug::LogWarning("Ошибка сохранения");
    return false;
}

void SaveLoad::Autosave() {
    InitFromBinary();
    if (GameManager* game = GameManager::instance())
        game->needForAutosave = false;
    SavedGame snapshot = SavedGame::Snapshot();
    snapshot.isAuto = true;
    if (!savedGames.empty() && savedGames.front().isAuto)
        savedGames.front() = std::move(snapshot);
    else
        savedGames.insert(savedGames.begin(), std::move(snapshot));
    SaveToBinary();
}

std::optional<SavedGame> SaveLoad::GetLastSave() {
    const SavedGame* latest = nullptr;
    for (const SavedGame& save : savedGames) {
        // Strictly later only, so that of equal dates the earlier entry stays.
        if (!latest || save.date.ticks() > latest->date.ticks())
            latest = &save;
    }
    return latest ? std::optional<SavedGame>(*latest) : std::nullopt;
}
