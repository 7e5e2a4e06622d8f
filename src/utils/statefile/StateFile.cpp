#include "utils/statefile/StateFile.h"

#include "engine/Debug.h"
#include "engine/RegularFile.h"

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
    const RegularFile::Read read = RegularFile::ReadInto(path, limits.maxFileBytes, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    if (!read.problem.empty()) {
        LogUnreadable(path.string(), "the file " + read.problem);
        return false;
    }
    return true;
}
