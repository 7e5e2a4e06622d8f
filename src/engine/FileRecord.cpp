#include "engine/FileRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace {

struct FileState {
    // Found unreadable this run: never replaced until the next start.
    bool unreadable = false;
    // The last write failed.
    bool failing = false;
};

struct Record {
    std::map<std::filesystem::path, FileState> files;
    std::vector<FileRecord::Notice> untold;
};

Record& record() {
    static Record kept;
    return kept;
}

FileState& StateOf(const std::filesystem::path& file) {
    return record().files[file.lexically_normal()];
}

void Tell(FileRecord::Notice notice) {
    record().untold.push_back(std::move(notice));
}

FileRecord::Notice WithCause(const std::filesystem::path& file, FileRecord::Trouble trouble, int error) {
    FileRecord::Notice notice{file, trouble, FileRecord::CauseOf(error), FileRefusal::TooManyBytes, {}};
    if (notice.cause == FileCause::Other)
        notice.detail = std::strerror(error);
    return notice;
}

}  // namespace

FileCause FileRecord::CauseOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return FileCause::Denied;
        case EIO:
        case ENODEV:
        case ESTALE:
            return FileCause::DeviceError;
        case ENOSPC:
        case EDQUOT:
            return FileCause::NoRoom;
        case EROFS:
            return FileCause::ReadOnly;
        case EFBIG:
            return FileCause::TooLarge;
        case EISDIR:
        case ELOOP:
        case ENXIO:
            return FileCause::NotAFile;
        default:
            return FileCause::Other;
    }
}

void FileRecord::Unreadable(const std::filesystem::path& file, int error) {
    FileState& state = StateOf(file);
    if (state.unreadable)
        return;
    state.unreadable = true;
    Tell(WithCause(file, Trouble::Unreadable, error));
}

void FileRecord::SetAside(const std::filesystem::path& file, const std::filesystem::path& keptAs) {
    Tell(Notice{file, Trouble::SetAside, FileCause::Other, FileRefusal::TooManyBytes, keptAs.filename().string()});
}

void FileRecord::Written(const std::filesystem::path& file) {
    StateOf(file).failing = false;
    const std::filesystem::path normal = file.lexically_normal();
    std::erase_if(record().untold, [&normal](const Notice& notice) {
        return notice.trouble == Trouble::NotWritten && notice.file.lexically_normal() == normal;
    });
}

void FileRecord::NotWritten(const std::filesystem::path& file, int error) {
    FileState& state = StateOf(file);
    if (std::exchange(state.failing, true))
        return;
    Tell(WithCause(file, Trouble::NotWritten, error));
}

void FileRecord::Refused(const std::filesystem::path& file, FileRefusal refusal) {
    Tell(Notice{file, Trouble::Refused, FileCause::Other, refusal, {}});
}

bool FileRecord::MayReplace(const std::filesystem::path& file) {
    const auto found = record().files.find(file.lexically_normal());
    return found == record().files.end() || !found->second.unreadable;
}

std::vector<FileRecord::Notice> FileRecord::TakeUntold() {
    return std::exchange(record().untold, {});
}

void FileRecord::Reset() {
    record() = {};
}
