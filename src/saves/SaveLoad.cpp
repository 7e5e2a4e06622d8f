/*
 * Keeps the list of saved games and its file in step. Autosave and SaveGame first make sure the
 * list is the file's, then put a snapshot of the running party into it and write the whole list. A
 * file stamp, set after a good read or write and dropped otherwise, tells whether the next save
 * must read again. The last snapshot that reached the file is kept aside, so that
 * PartyChangedSinceSave can compare the running party with it.
 */
#include "saves/SaveLoad.h"

#include "achievements/AchievementsManager.h"
#include "config/Localization.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "party/Party.h"
#include "player/LogManager.h"
#include "saves/SaveStateRecords.h"

#include <algorithm>
#include <system_error>

std::filesystem::path SaveLoad::savesPath() {
    return DataFolder::Path() / DataFolder::kSavedGames;
}

StateFileLimits SaveLoad::Limits() {
    StateFileLimits limits;
    limits.maxFileBytes = maxFileBytes;
    return limits;
}

void SaveLoad::InitFromBinary() {
    const std::filesystem::path path = savesPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    // Dropped before reading, so a failed read leaves no stamp and the next save tries the file
    // again.
    listFileStamp.reset();
    // Taken before the load: if the file changes while it is being read, the older stamp no longer
    // matches and the next save reads it again.
    const std::optional<FileStamp> stamp = FileStamp::Of(path);
    std::optional<std::vector<SavedGame>> read = StateFile::Load<std::vector<SavedGame>>(path, Limits());
    if (read) {
        savedGames = std::move(*read);
        // Names cut here are cut alike in every later read of the file.
        for (SavedGame& save : savedGames)
            save.CapNames();
        listFileStamp = stamp;
        return;
    }
    Debug::LogError("Не удалось десериализовать сохранения");
    savedGames.clear();
}

void SaveLoad::ReadUnlessHeld() {
    if (!listFileStamp || listFileStamp != FileStamp::Of(savesPath()))
        InitFromBinary();
}

bool SaveLoad::SaveToBinary() {
    return WriteList() == StateFile::Written::Yes;
}

StateFile::Written SaveLoad::WriteList() {
    const StateFile::Written written = StateFile::WriteWithin(savesPath(), savedGames, Limits());
    // Once written, the list is the file's until either changes.
    listFileStamp = written == StateFile::Written::Yes ? FileStamp::Of(savesPath()) : std::nullopt;
    if (written != StateFile::Written::Yes)
        Debug::LogWarning("Ошибка сохранения");
    return written;
}

bool SaveLoad::SaveWithNewSnapshot() {
    const StateFile::Written written = WriteList();
    // Only a refusal rolls the list back. After any other failure the new entry stays in memory,
    // but the stamp is gone, so the next save goes to the file first.
    if (written == StateFile::Written::Refused) {
        const std::size_t withNewSave = savedGames.size();
        // The list goes back to what the file holds: none when there is no file.
        savedGames.clear();
        // With no file this returns at once and leaves the list alone, which is why the list is
        // cleared beforehand.
        InitFromBinary();
        Debug::LogWarning("SaveLoad: the new save is dropped; the list keeps the " + std::to_string(savedGames.size()) +
                          " saves of the file (" + std::to_string(withNewSave) + " with the new one)");
    }
    return written == StateFile::Written::Yes;
}

bool SaveLoad::Autosave() {
    ReadUnlessHeld();
    if (Party* party = Party::instance())
        party->needForAutosave = false;
    SavedGame snapshot = SavedGame::Snapshot();
    snapshot.isAuto = true;
    // A second copy, because the snapshot is moved into the list; it becomes lastWritten only once
    // the write has succeeded.
    SavedGame written = snapshot;
    // Index 0 is either overwritten or newly inserted: the manual saves A, B become autosave, A,
    // B, and the next autosave replaces only the first.
    if (!savedGames.empty() && savedGames.front().isAuto)
        savedGames.front() = std::move(snapshot);
    else
        savedGames.insert(savedGames.begin(), std::move(snapshot));
    if (!SaveWithNewSnapshot())
        return false;
    lastWritten = std::move(written);
    return true;
}

bool SaveLoad::SaveGame() {
    const Party* party = Party::instance();
    if (!party || party->state != GameState::Waiting)
        return false;
    ReadUnlessHeld();
    SavedGame snapshot = SavedGame::Snapshot();
    snapshot.isAuto = false;
    SavedGame kept = snapshot;
    // Matches on the party's id and skips the autosave, which may carry the same id. Erasing and
    // then appending moves the save to the end: saving B in A, B, C gives A, C, B.
    const auto own = std::find_if(savedGames.begin(), savedGames.end(), [party](const SavedGame& save) {
        return !save.isAuto && save.gameId == party->gameId;
    });
    if (own != savedGames.end())
        savedGames.erase(own);
    savedGames.push_back(std::move(snapshot));
    const bool written = SaveWithNewSnapshot();
    if (written)
        lastWritten = std::move(kept);
    // The player relies on this line: it says saved only when the file holds the save.
    if (LogManager* log = LogManager::instance())
        log->Message(Localization::StringForKey(written ? "logGameSaved" : "logGameSaveFailed"));
    return written;
}

std::optional<std::string> SaveLoad::StateOf(SavedGame snapshot) {
    // The slot and the date are made equal on this by-value copy, so that two snapshots of an
    // unchanged party encode to the same bytes.
    snapshot.isAuto = false;
    snapshot.date = StateDateTime();
    return StateFile::EncodeToBytes(snapshot);
}

bool SaveLoad::PartyChangedSinceSave() {
    if (!lastWritten || !Party::instance())
        return true;
    const std::optional<std::string> now = StateOf(SavedGame::Snapshot());
    // A state that cannot be encoded counts as changed, so the answer errs towards telling the
    // player that something would be lost.
    return !now || now != StateOf(*lastWritten);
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

bool SaveLoad::ResetSelectedSaves(int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= savedGames.size()) {
        Debug::LogWarning("ResetSelectedSaves: there is no save " + std::to_string(index));
        return false;
    }
    savedGames.erase(savedGames.begin() + index);
    return SaveToBinary();
}

void SaveLoad::ResetSaves() {
    Prefs::DeleteAll();
    AchievementsManager::instance()->ResetData();
    const std::filesystem::path path = savesPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    std::filesystem::remove(path, error);
    listFileStamp.reset();
    if (error)
        Debug::LogError("ResetSaves: " + path.filename().string() + " cannot be deleted: " + error.message());
    savedGames.clear();
    Debug::Log("Saves reseted");
}
