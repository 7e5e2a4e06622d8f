#pragma once

#include <string>
#include <string_view>

// The stored preferences: a few keyed integers and texts ("NeedGameUpdate", "DivDebug", an
// achievement id followed by "_Recieved") in one INI file, prefs.ini, in the data folder, read on
// first use. Every change is written through at once, as the state files are (a new file renamed
// over the old one), so no stored flag is lost when the game stops abruptly. A prefs.ini that is
// not a plain file (a link, a pipe) is never read or written through: it is logged and replaced.
// A damaged one is set aside, and one that cannot be opened or read is kept as it is and never
// replaced in this run, as the state files are; a write that fails is told to the player (FileRecord).
class Prefs {
public:
    // The stored integer, or the default when the key is missing or holds no integer.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Every stored preference, as the full reset of the saves wants.
    static void DeleteAll();
    // Writes the store to its file again.
    static void Save();
    // Forgets what was read, so that the next use reads the file again: a fresh process.
    static void Unload();
};
