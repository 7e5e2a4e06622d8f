#include "engine/AtomicFileWriter.h"

#include "engine/Debug.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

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
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Beside the file, and this process's and this write's own: two processes (or two writes of one)
// saving the same file at once never share a temporary file. It never ends in ".json", since the
// data folder's .json files are read as custom characters.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    static std::atomic<unsigned long> writes{0};
    std::filesystem::path temporary = path;
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(++writes) + ".tmp";
    return temporary;
}

// A new temporary file, readable by its owner alone: the player's files hold the player's games
// and the device's name. A name already taken (left by a killed process of the same id) is passed
// over for the next one.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    constexpr int kMaxNamesTaken = 100;
    for (int attempt = 0;; ++attempt) {
        temporary = TemporaryFor(path);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor >= 0 || errno != EEXIST || attempt == kMaxNamesTaken)
            return descriptor;
    }
}

// The rename is durable only once the folder's entry is on disk too. A folder that cannot be
// flushed leaves the new file in place; it is only less sure to survive a power cut.
void SyncFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        Debug::LogWarning("File " + path.string() +
                          " written, but its folder cannot be opened to flush: " + std::strerror(errno));
        return;
    }
    if (::fsync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP)
        Debug::LogWarning("File " + path.string() +
                          " written, but its folder cannot be flushed: " + std::strerror(errno));
    ::close(descriptor);
}

}  // namespace

bool AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view bytes) {
    if (!path.has_filename())
        return Fail(path, "the path names no file", EINVAL);
    std::filesystem::path temporary;
    int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0)
        return Fail(path, "cannot create " + temporary.string(), errno);
    bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    int error = errno;
    if (::close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    std::error_code renameError;
    if (written)
        std::filesystem::rename(temporary, path, renameError);
    if (written && !renameError) {
        SyncFolder(path);
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!written)
        return Fail(path, "cannot write " + temporary.string(), error);
    return Fail(path, "cannot replace it", renameError.value());
}
