#pragma once

#include <filesystem>

// The temporary files of a save that never finished: a copy of the game killed while writing
// leaves "<name>.<process id>-<n>.tmp" beside the file it was replacing.
class LeftTemporaryFiles {
public:
    // Deletes the folder's ".tmp" files that no running process owns (one whose process id is
    // alive and not this process's is kept), and logs what it removed.
    static void Remove(const std::filesystem::path& folder);
};
