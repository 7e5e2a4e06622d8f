#pragma once

#include <filesystem>
#include <optional>

// A saves or profile file that cannot be read may still hold a player's progress that a later
// build, or a person, can recover: it is renamed out of the way rather than deleted or written
// over. The new name never ends in ".json", since the data folder's .json files are read as
// custom characters.
class UnreadableFile {
public:
    // Renames the file beside itself to "<name>.unreadable-<yyyyMMdd-HHmmss>" (with "-2", "-3"... when
    // that name is taken) and logs where it went; the new path, or nothing (logged) when it cannot
    // be renamed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};
