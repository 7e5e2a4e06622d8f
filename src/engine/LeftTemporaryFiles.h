#pragma once

#include <filesystem>

// The temporary files of a save that never finished: a copy of the game killed while writing
// leaves its writer's temporary file (AtomicFileWriter::TemporaryName) beside the file it was
// replacing.
class LeftTemporaryFiles {
public:
    // Deletes the folder's temporary files of the game's writer whose process has ended (one whose
    // process id is alive and not this process's may be a write in progress and is kept), and logs
    // what it removed. Any other file stays, whatever its name ends in.
    static void Remove(const std::filesystem::path& folder);
};
