#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

RegularFile::Read RegularFile::ReadWhole(const std::filesystem::path& path, std::size_t maxBytes) {
    Read result;
    // Non-blocking, so that opening a pipe returns at once; the check below refuses it anyway.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        result.missing = errno == ENOENT;
        result.problem = errno == ELOOP ? "is a symbolic link" : std::strerror(errno);
        return result;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        result.problem = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        result.problem = "is not a regular file";
    } else if (static_cast<std::size_t>(status.st_size) > maxBytes) {
        result.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done == bytes.size())
            result.bytes = std::move(bytes);
        else
            result.problem = "cannot be read whole";
    }
    ::close(descriptor);
    return result;
}
