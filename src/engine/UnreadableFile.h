#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

// A saves or profile file whose bytes cannot be decoded may still hold a player's progress that a
// later build, or a person, can recover: it is renamed out of the way rather than deleted or
// written over. (A file that cannot be opened at all is no such file: it stays, FileRecord.) The
// new name never ends in ".json", since the data folder's .json files are read as custom
// characters.
class UnreadableFile {
public:
    // Renames the file beside itself to "<name>.unreadable-<yyyyMMdd-HHmmss>" (with "-2", "-3"... when
    // that name is taken) and logs where it went; the new path, or nothing (logged) when it cannot
    // be renamed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    // The same, with why it could not be moved in error.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::error_code& error);
    // A file of the player's whose bytes cannot be decoded: moved aside and recorded for the
    // player (FileRecord). One that cannot be moved is recorded as unreadable, so that nothing
    // writes over it in this run.
    static void SetAsideDamaged(const std::filesystem::path& path);
};
