/*
 * Replaces a file's contents in one step: the bytes go to a sibling file with .tmp appended, are
 * flushed to disk, and only then renamed over the target. Until the rename succeeds the old
 * contents stay in place. A failure at any step logs one message and returns false.
 */
#include "utils/statefile/AtomicFileWriter.h"

#include "engine/Debug.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

bool Fail(const std::filesystem::path& path, const std::string& step, int error) {
    Debug::LogError("File " + path.string() + " not written: " + step + ": " + std::strerror(error));
    return false;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A zero return sets no errno, so one is supplied for the caller's message.
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view bytes) {
    if (!path.has_filename())
        return Fail(path, "the path names no file", EINVAL);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return Fail(path, "cannot create " + temporary.string(), errno);
    bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // Saved at once, because close and remove below may overwrite errno.
    int error = errno;
    // close can report a delayed write error, which counts only if nothing failed earlier.
    if (::close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    std::error_code renameError;
    if (written)
        std::filesystem::rename(temporary, path, renameError);
    if (written && !renameError)
        return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!written)
        return Fail(path, "cannot write " + temporary.string(), error);
    return Fail(path, "cannot replace it", renameError.value());
}
