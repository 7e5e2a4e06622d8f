#include "utils/statefile/StateFile.h"

#include "engine/Debug.h"

#include <fstream>
#include <system_error>

void StateFile::LogUnreadable(const std::string& source, const std::string& error) {
    Debug::LogError("State file " + source + " unreadable: " + error);
}

bool StateFile::ReportUnwritable(const std::filesystem::path& path) {
    Debug::LogError("State file " + path.string() + " not written: its graph cannot be encoded");
    return false;
}

std::optional<std::string> StateFile::ReadBytes(const std::filesystem::path& path, const StateFileLimits& limits) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        LogUnreadable(path.string(), error.message());
        return std::nullopt;
    }
    if (size > limits.maxFileBytes) {
        LogUnreadable(path.string(), "the file is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || file.peek() != EOF) {
        LogUnreadable(path.string(), "the file cannot be read whole");
        return std::nullopt;
    }
    return bytes;
}
