#include "engine/UnreadableFile.h"

#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/WallClock.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace {

// The first name beside the file that nothing holds yet.
std::optional<std::filesystem::path> FreeName(const std::filesystem::path& path) {
    const std::string stem = path.filename().string() + ".unreadable-" +
                             WallClock::Now().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    // A few hundred moves in one second would mean something else is wrong; stop looking then.
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        std::filesystem::path candidate =
            path.parent_path() / (attempt == 1 ? stem : stem + "-" + std::to_string(attempt));
        std::error_code error;
        // symlink_status: a dangling link also holds the name; a name that cannot be looked at is skipped.
        if (std::filesystem::symlink_status(candidate, error).type() == std::filesystem::file_type::not_found)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> UnreadableFile::MoveAside(const std::filesystem::path& path) {
    std::error_code error;
    return MoveAside(path, error);
}

std::optional<std::filesystem::path> UnreadableFile::MoveAside(const std::filesystem::path& path,
                                                               std::error_code& error) {
    const std::optional<std::filesystem::path> target = FreeName(path);
    if (!target) {
        error = std::make_error_code(std::errc::file_exists);
        Debug::LogError(path.filename().string() + " cannot be read and cannot be moved aside: no free name; it stays");
        return std::nullopt;
    }
    // rename replaces an existing target; FreeName made sure there is none.
    std::filesystem::rename(path, *target, error);
    if (error) {
        Debug::LogError(path.filename().string() + " cannot be read and cannot be moved aside: " + error.message() +
                        "; it stays");
        return std::nullopt;
    }
    Debug::LogWarning(path.filename().string() + " cannot be read; kept as " + target->filename().string());
    return target;
}

void UnreadableFile::SetAsideDamaged(const std::filesystem::path& path) {
    std::error_code error;
    if (const std::optional<std::filesystem::path> keptAs = MoveAside(path, error))
        FileRecord::SetAside(path, *keptAs);
    else
        // Still under its own name: a write now would lose what it holds.
        FileRecord::Unreadable(path, error.value() != 0 ? error.value() : EIO);
}
