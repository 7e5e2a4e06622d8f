#include "engine/LeftTemporaryFiles.h"

#include "engine/Debug.h"

#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace {

// The process id in "<name>.<pid>-<n>.tmp", or none for any other name.
std::optional<pid_t> OwnerOf(const std::string& name) {
    const std::size_t dash = name.rfind('-');
    const std::size_t dot = dash == std::string::npos ? std::string::npos : name.rfind('.', dash);
    if (dot == std::string::npos)
        return std::nullopt;
    pid_t pid = 0;
    const char* first = name.data() + dot + 1;
    const char* last = name.data() + dash;
    const auto [end, error] = std::from_chars(first, last, pid);
    if (error != std::errc() || end != last || pid <= 0)
        return std::nullopt;
    return pid;
}

bool OwnedByAnotherRunningProcess(const std::string& name) {
    const std::optional<pid_t> owner = OwnerOf(name);
    if (!owner || *owner == ::getpid())
        return false;
    // EPERM: the process exists under another user.
    return ::kill(*owner, 0) == 0 || errno == EPERM;
}

}  // namespace

void LeftTemporaryFiles::Remove(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> left;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code entryError;
        const std::filesystem::path& path = entry->path();
        if (path.extension() == ".tmp" &&
            entry->symlink_status(entryError).type() == std::filesystem::file_type::regular &&
            !OwnedByAnotherRunningProcess(path.filename().string()))
            left.push_back(path);
    }
    if (error) {
        Debug::LogError("Left temporary files: the data folder " + folder.string() +
                        " cannot be listed: " + error.message());
        return;
    }
    std::uintmax_t bytes = 0;
    int removed = 0;
    for (const std::filesystem::path& path : left) {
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
