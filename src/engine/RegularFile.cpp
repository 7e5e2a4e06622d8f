/*
 * Opens a path without following a link in its last part or waiting on a pipe, and accepts the
 * descriptor only once fstat has shown a plain file. Reading builds on that: ReadInto opens,
 * checks the size, asks its caller for room and fills it, while ReadWhole offers a string as that
 * room. System failures come back in the result, where a non-empty problem marks them. A
 * successful Open leaves the descriptor to its caller to close.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

std::filesystem::file_type KindOf(mode_t mode) {
    using Kind = std::filesystem::file_type;
    return S_ISDIR(mode)    ? Kind::directory
           : S_ISFIFO(mode) ? Kind::fifo
           : S_ISSOCK(mode) ? Kind::socket
           : S_ISCHR(mode)  ? Kind::character
           : S_ISBLK(mode)  ? Kind::block
           : S_ISLNK(mode)  ? Kind::symlink
                            : Kind::unknown;
}

}  // namespace

RegularFile::Opened RegularFile::Open(const std::filesystem::path& path, int flags) {
    Opened result;
    // Non-blocking, so that opening a pipe returns at once; the check below refuses it anyway.
    const int descriptor = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        // Copied at once, since later library calls may change errno.
        const int error = errno;
        result.missing = error == ENOENT;
        // ENXIO: a pipe that nothing reads opened for writing, or a socket.
        result.notRegular = error == ELOOP || error == EISDIR || error == ENXIO;
        result.problem = error == ELOOP      ? "is a symbolic link"
                         : result.notRegular ? "is not a regular file"
                                             : std::strerror(error);
        if (error == ELOOP)
            result.kind = std::filesystem::file_type::symlink;
        else if (error == EISDIR)
            result.kind = std::filesystem::file_type::directory;
        if (!result.missing && !result.notRegular)
            result.error = error;
        return result;
    }
    // Asks the open descriptor, not the path, so the answer is about the very file that was opened
    // even if the name is replaced meanwhile.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        result.error = errno;
        result.problem = std::strerror(result.error);
    } else if (!S_ISREG(status.st_mode)) {
        result.notRegular = true;
        result.kind = KindOf(status.st_mode);
        result.problem = "is not a regular file";
    } else {
        // A plain file never waits: reads and writes go back to the usual kind.
        const int statusFlags = ::fcntl(descriptor, F_GETFL);
        if (statusFlags >= 0 && ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) == 0) {
            result.descriptor = descriptor;
            return result;
        }
        // Taken before the close below, which may set errno itself.
        result.error = errno;
        result.problem = std::strerror(result.error);
    }
    ::close(descriptor);
    return result;
}

RegularFile::Read RegularFile::ReadInto(const std::filesystem::path& path, std::size_t maxBytes,
                                        const std::function<char*(std::size_t)>& room) {
    Read result;
    const Opened opened = Open(path, O_RDONLY);
    if (opened.descriptor < 0) {
        result.problem = opened.problem;
        result.missing = opened.missing;
        result.notRegular = opened.notRegular;
        result.kind = opened.kind;
        result.error = opened.error;
        return result;
    }
    struct stat status {};
    if (::fstat(opened.descriptor, &status) != 0) {
        result.error = errno;
        result.problem = std::strerror(result.error);
    } else if (static_cast<std::size_t>(status.st_size) > maxBytes) {
        // The limit itself is allowed: with maxBytes 100, a file of 100 bytes is read and one of
        // 101 is refused before any room is asked for.
        result.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        result.largerThan = maxBytes;
    } else {
        const std::size_t size = static_cast<std::size_t>(status.st_size);
        // Called at most once per read; it must give at least size writable bytes.
        char* bytes = room(size);
        std::size_t done = 0;
        int readError = 0;
        // One read may deliver less than was asked: of 10 bytes a first read of 6 leaves 4,
        // fetched from offset 6. An interrupted call is repeated, and 0 means the file ended
        // early.
        while (done < size) {
            const ssize_t got = ::read(opened.descriptor, bytes + done, size - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                readError = errno;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        char more = 0;
        // A file that grew while it was read is not read whole either.
        if (done != size || ::read(opened.descriptor, &more, 1) != 0) {
            // EIO stands for the cases where the loop met no error of its own: the file ended
            // before size, or the extra read did not report the end.
            result.error = readError != 0 ? readError : EIO;
            result.problem = readError != 0 ? std::strerror(readError) : "cannot be read whole";
        }
    }
    ::close(opened.descriptor);
    return result;
}

RegularFile::Read RegularFile::ReadWhole(const std::filesystem::path& path, std::size_t maxBytes) {
    std::string bytes;
    Read result = ReadInto(path, maxBytes, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    // A partly filled string is dropped here, so bytes is set only for a complete read. An empty
    // file gives an empty string, not none.
    if (result.problem.empty())
        result.bytes = std::move(bytes);
    return result;
}
