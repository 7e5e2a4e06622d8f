#pragma once

#include "saves/SavedGame.h"

#include <filesystem>
#include <optional>
#include <vector>

// Every saved game, in one list mirrored whole in savedGames.dat in the data folder: at most one
// autosave, always at index 0, shared by all parties, and at most one manual save per party.
class SaveLoad {
public:
    // Empty when the program starts; filled from the file when the game screen is made and read
    // again before every save.
    static inline std::vector<SavedGame> savedGames;

    static std::filesystem::path savesPath();

    // Replaces the list by the file's. A missing file leaves the list as it is; a file that cannot
    // be read is logged and moved aside, and the list starts empty.
    static void InitFromBinary();
    // Writes the whole list; false (logged) when it cannot, the list in memory unchanged.
    static bool SaveToBinary();
    // Snapshots the running party into the autosave slot, replacing the autosave of any party.
    static void Autosave();
    // The save with the latest date, the one earlier in the list among equal dates; none when
    // the list is empty.
    static std::optional<SavedGame> GetLastSave();
};
