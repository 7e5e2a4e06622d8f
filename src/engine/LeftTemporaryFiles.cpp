/*
 * Clears a folder of temporary files whose writer is gone. It reads the writer's process id from
 * each name, asks the system whether that process exists, collects the matching regular files,
 * then deletes them and logs the total.
 */
#include "engine/LeftTemporaryFiles.h"

#include "engine/AtomicFileWriter.h"
#include "engine/Debug.h"

#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace {

// A player's own files (notes.tmp) are no temporary files of the game's writer and stay.
bool LeftByAnEndedWrite(const std::string& name) {
    const std::optional<pid_t> writer = AtomicFileWriter::WriterOf(name);
    if (!writer)
        return false;
    // Process ids are reused, so a file with this process's id counts as left over. Remove must
    // therefore run while this process has no write under way in the folder. For other ids, signal
    // 0 delivers nothing and only tests for existence.
    if (*writer == ::getpid())
        return true;
    // EPERM: the process exists under another user.
    return ::kill(*writer, 0) != 0 && errno != EPERM;
}

}  // namespace

void LeftTemporaryFiles::Remove(const std::filesystem::path& folder) {
    // Deletion waits until the listing is done, so the folder does not change under the iterator.
    std::vector<std::filesystem::path> left;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // The link itself is examined, not its target, so a symbolic link with a matching name
        // stays.
        std::error_code entryError;
        const std::filesystem::path& path = entry->path();
        if (LeftByAnEndedWrite(path.filename().string()) &&
            entry->symlink_status(entryError).type() == std::filesystem::file_type::regular)
            left.push_back(path);
    }
    // A listing that breaks off deletes nothing, not even the files already found.
    if (error) {
        Debug::LogError("Left temporary files: the data folder " + folder.string() +
                        " cannot be listed: " + error.message());
        return;
    }
    std::uintmax_t bytes = 0;
    int removed = 0;
    for (const std::filesystem::path& path : left) {
        // The size has to be read before the file goes; if that fails, the file counts as 0 bytes.
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        std::error_code removeError;
        if (std::filesystem::remove(path, removeError)) {
            ++removed;
            bytes += sizeError ? 0 : size;
        } else {
            Debug::LogError("Left temporary file " + path.filename().string() +
                            " cannot be removed: " + removeError.message());
        }
    }
    if (removed > 0)
        Debug::LogWarning("Removed " + std::to_string(removed) + " temporary files (" + std::to_string(bytes) +
                          " bytes) left by saves that never finished");
}
