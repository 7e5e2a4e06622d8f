#include "utils/statefile/StateFile.h"

#include "engine/Debug.h"
#include "engine/FileRecord.h"

void StateFile::LogUnreadable(const std::string& source, const std::string& error) {
    Debug::LogError("State file " + source + " unreadable: " + error);
}

bool StateFile::ReportUnwritable(const std::filesystem::path& path) {
    Debug::LogError("State file " + path.string() + " not written: its graph cannot be encoded");
    FileRecord::Refused(path, FileRefusal::CannotEncode);
    return false;
}

bool StateFile::ReportTooLarge(const std::filesystem::path& path, std::size_t bytes, std::size_t maxBytes) {
    Debug::LogError("State file " + path.string() + " not written: it would be " + std::to_string(bytes) +
                    " bytes, more than the " + std::to_string(maxBytes) + " its reader takes; the old file stays");
    FileRecord::Refused(path, FileRefusal::TooManyBytes);
    return false;
}

bool StateFile::ReportRefused(const std::filesystem::path& path, const std::string& error) {
    Debug::LogError("State file " + path.string() + " not written: its reader would refuse it: " + error +
                    "; the old file stays");
    FileRecord::Refused(path, FileRefusal::PastReaderLimit);
    return false;
}

RegularFile::Read StateFile::ReadBytes(const std::filesystem::path& path, const StateFileLimits& limits,
                                       AlignedBytes& bytes) {
    RegularFile::Read read = RegularFile::ReadInto(path, limits.maxFileBytes, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    if (!read.problem.empty())
        LogUnreadable(path.string(), "the file " + read.problem);
    return read;
}

void StateFile::KeepUnread(const std::filesystem::path& path, const RegularFile::Read& read) {
    if (read.largerThan) {
        UnreadableFile::SetAsideDamaged(path);
    } else if (read.error != 0) {
        Debug::LogError(
            "State file " + path.string() +
            " is kept as it is: it could not be opened or read, and nothing is written over it in this run");
        FileRecord::Unreadable(path, read);
    }
}
