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

bool StateFile::ReportTooLarge(const std::filesystem::path& path, std::size_t bytes, std::size_t maxBytes) {
    Debug::LogError("State file " + path.string() + " not written: it would be " + std::to_string(bytes) +
                    " bytes, more than the " + std::to_string(maxBytes) + " its reader takes; the old file stays");
    return false;
}

bool StateFile::ReportRefused(const std::filesystem::path& path, const std::string& error) {
    Debug::LogError("State file " + path.string() + " not written: its reader would refuse it: " + error +
                    "; the old file stays");
    return false;
}

bool StateFile::ReadBytes(const std::filesystem::path& path, const StateFileLimits& limits, AlignedBytes& bytes) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        LogUnreadable(path.string(), error.message());
        return false;
    }
    if (size > limits.maxFileBytes) {
        LogUnreadable(path.string(), "the file is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    if (!file || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || file.peek() != EOF) {
        LogUnreadable(path.string(), "the file cannot be read whole");
        return false;
    }
    return true;
}
