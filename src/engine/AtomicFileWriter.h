#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string_view>

// Replaces a file so that it is never left half-written: the bytes go to a temporary file in the
// same folder, named for the writing process and the write (TemporaryName), which
// is flushed to disk and closed, then renamed over the old file, and the folder is flushed. The
// new file is readable by its owner alone, or takes the permissions it is given (those of the file
// it replaces, where they are to be kept). What stood under the name (a link, a pipe) is replaced,
// never written through. On a failure at any step the old file is left as it was, the temporary
// file is removed and the failure is logged. Every outcome goes to the FileRecord, and a file it
// holds as unreadable this run is not replaced at all.
class AtomicFileWriter {
public:
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::optional<std::filesystem::perms> permissions = std::nullopt);

    // "<file name>.lifegame-<process id>-<n>.tmp" beside the file: the marker tells the game's own
    // temporary files from a player's, and the process id whether the write may still be running.
    static std::filesystem::path TemporaryName(const std::filesystem::path& path, pid_t process, unsigned long write);
    // The process that wrote a temporary file of that name; none for a name this writer never makes.
    static std::optional<pid_t> WriterOf(const std::string& fileName);
};
