#pragma once

#include "engine/FileStamp.h"
#include "saves/SavedGame.h"
#include "utils/statefile/StateFile.h"

#include <filesystem>
#include <optional>
#include <vector>

class Player;

// Every saved game, in one list mirrored whole in savedGames.dat in the data folder: at most one
// autosave, always at index 0, shared by all parties, and at most one manual save per party.
// The manual saves stand in the order they were written, the last written at the end, and the list
// of saves shows savedGames in that order, each by its title(): a save's date is only shown, so a
// clock set back or forward never reorders the list.
class SaveLoad {
public:
    // Empty when the program starts; filled from the file when the game screen is made, and read
    // again before every save unless it is what the file holds.
    static inline std::vector<SavedGame> savedGames;
    // The file as it was when savedGames last matched it, read from it or written to it; none when
    // the list may differ from the file. A save reads the file again only when it has changed since.
    static inline std::optional<FileStamp> listFileStamp;
    // The party as the last save or autosave written to the file holds it, or as it stood when
    // loaded; none before the first.
    static inline std::optional<SavedGame> lastWritten;

    static std::filesystem::path savesPath();

    // The largest savedGames.dat that is read, and so the largest that is written: a save that
    // would make the file larger is refused, the file and every earlier save stay, and the player
    // is told to delete old saves.
    static inline std::size_t maxFileBytes = StateFileLimits{}.maxFileBytes;
    // What savedGames.dat is read within, and so written within: a save past any of them (the
    // bytes above, the entries of a list or a dictionary, a text's length, the depth) is refused
    // as a save past the bytes is, and the player told which limit it passed.
    static StateFileLimits Limits();

    // Replaces the list by the file's. A missing file leaves the list as it is. A file that cannot
    // be decoded is set aside and one that cannot be opened or read is kept as it is, and no save
    // replaces it in this run (StateFile::Load); either way the list starts empty, and the player
    // hears of it once (FileNotices).
    static void InitFromBinary();
    // Writes the whole list; false (logged) when it cannot, the list in memory unchanged. A failed
    // or refused write is told to the player (FileRecord, FileNotices).
    static bool SaveToBinary();
    // Snapshots the running party into the autosave slot, replacing the autosave of any party.
    static bool Autosave();
    // The manual save of the running party, only while the game waits for the dice: it takes the
    // place of this party's manual save, at the end of the list. The game log says whether it was
    // written.
    static bool SaveGame();
    // Rebuilds the saved party and starts it. A save that cannot be played is refused with a
    // notification; the list keeps it.
    static bool LoadGame(const SavedGame& savedGame);
    // The save with the latest date, the one earlier in the list among equal dates; none when
    // the list is empty.
    static std::optional<SavedGame> GetLastSave();
    // Removes the save at that index of the list and writes the list.
    static bool ResetSelectedSaves(int index);
    // The debug panel's full reset: stored preferences, achievement progress and every save.
    static void ResetSaves();

    // Whether the running party differs from what the last save written holds (any other party,
    // or none written): what quitting now would lose.
    static bool PartyChangedSinceSave();

private:
    static Player* RebuildPlayer(const SavedPlayer& saved);
    // The file's list, before a save: read again only when the list may not be what the file holds.
    static void ReadUnlessHeld();
    // Writes the list with its new save; a list its reader would refuse goes back to what the file
    // holds, so that the load list shows only saves that are there.
    static bool SaveWithNewSnapshot();
    // Writes the list; a failure is logged here and recorded for the player by the writer.
    static StateFile::Written WriteList();
    // The snapshot's state as the file would hold it, whatever its date and slot.
    static std::optional<std::string> StateOf(SavedGame snapshot);
};
