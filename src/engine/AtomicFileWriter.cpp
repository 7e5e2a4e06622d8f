#include "engine/AtomicFileWriter.h"

#include "engine/Debug.h"
#include "engine/FileRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

constexpr std::string_view kTemporaryMarker = ".lifegame";
constexpr std::string_view kTemporaryExtension = ".tmp";

// The decimal number that ends `text` after its last `separator`, and the text before the separator.
std::optional<unsigned long> TrailingNumber(std::string_view& text, char separator) {
    const std::size_t at = text.rfind(separator);
    if (at == std::string_view::npos || at + 1 == text.size())
        return std::nullopt;
    unsigned long number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + at + 1, last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    text = text.substr(0, at);
    return number;
}

bool Fail(const std::filesystem::path& path, const std::string& step, int error) {
    Debug::LogError("File " + path.string() + " not written: " + step + ": " + std::strerror(error));
    FileRecord::NotWritten(path, error);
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
    return AtomicFileWriter::TemporaryName(path, ::getpid(), ++writes);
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

std::filesystem::path AtomicFileWriter::TemporaryName(const std::filesystem::path& path, pid_t process,
                                                      unsigned long write) {
    std::filesystem::path temporary = path;
    temporary += std::string(kTemporaryMarker) + "-" + std::to_string(process) + "-" + std::to_string(write) +
                 std::string(kTemporaryExtension);
    return temporary;
}

std::optional<pid_t> AtomicFileWriter::WriterOf(const std::string& fileName) {
    std::string_view name = fileName;
    if (!name.ends_with(kTemporaryExtension))
        return std::nullopt;
    name.remove_suffix(kTemporaryExtension.size());
    if (!TrailingNumber(name, '-'))
        return std::nullopt;
    const std::optional<unsigned long> process = TrailingNumber(name, '-');
    // The file it was replacing has a name of its own before the marker.
    if (!process || *process == 0 || *process > static_cast<unsigned long>(std::numeric_limits<pid_t>::max()) ||
        !name.ends_with(kTemporaryMarker) || name.size() == kTemporaryMarker.size())
        return std::nullopt;
    return static_cast<pid_t>(*process);
}

bool AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view bytes,
                             std::optional<std::filesystem::perms> permissions) {
    if (!path.has_filename())
        return Fail(path, "the path names no file", EINVAL);
    if (!FileRecord::MayReplace(path)) {
        // Told to the player when it was found unreadable; nothing more to tell now.
        Debug::LogError(
            "File " + path.string() +
            " not written: it could not be read in this run, and stays as it is until the game starts again");
        return false;
    }
    std::filesystem::path temporary;
    int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0)
        return Fail(path, "cannot create " + temporary.string(), errno);
    // Exactly those, whatever the umask would take away.
    bool written =
        (!permissions || ::fchmod(descriptor, static_cast<mode_t>(*permissions & std::filesystem::perms::mask)) == 0) &&
        WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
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
        FileRecord::Written(path);
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!written)
        return Fail(path, "cannot write " + temporary.string(), error);
    return Fail(path, "cannot replace it", renameError.value());
}
