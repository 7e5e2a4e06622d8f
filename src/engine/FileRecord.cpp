/*
 * Keeps, for the length of a run, what went wrong with each file and which of it the player has
 * yet to hear. Reports of trouble become notices in one waiting list, which the TakeUntold calls
 * empty. Beside it, two flags per file hold back repeats: an unreadable file is told once, a
 * failing write once until a write succeeds. The unreadable flag also decides whether MayReplace
 * lets a file be written over.
 */
#include "engine/FileRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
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

// Makes an entry with both flags false for a file not seen before. Paths are normalised first, so
// "saves/../prefs.ini" and "prefs.ini" share one entry.
FileState& StateOf(const std::filesystem::path& file) {
    return record().files[file.lexically_normal()];
}

void Tell(FileRecord::Notice notice) {
    record().untold.push_back(std::move(notice));
}

// The system's own words are kept only when no listed cause fits. The refusal value merely fills
// its place here; Refused is what chooses one.
FileRecord::Notice WithCause(const std::filesystem::path& file, FileRecord::Trouble trouble, int error) {
    FileRecord::Notice notice{file, trouble, FileRecord::CauseOf(error), FileRefusal::TooManyBytes, {}};
    if (notice.cause == FileCause::Other)
        notice.detail = std::strerror(error);
    return notice;
}

FileCause KindCause(std::filesystem::file_type kind) {
    switch (kind) {
        case std::filesystem::file_type::symlink:
            return FileCause::Link;
        case std::filesystem::file_type::directory:
            return FileCause::Folder;
        case std::filesystem::file_type::fifo:
            return FileCause::Pipe;
        default:
            return FileCause::NotAFile;
    }
}

// Only the first report for a file is told; a later one is dropped even if its cause differs.
void TellUnreadable(FileRecord::Notice notice) {
    FileState& state = StateOf(notice.file);
    if (state.unreadable)
        return;
    state.unreadable = true;
    Tell(std::move(notice));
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
            return FileCause::Folder;
        case ELOOP:
            return FileCause::Link;
        case ENXIO:
            return FileCause::NotAFile;
        default:
            return FileCause::Other;
    }
}

void FileRecord::Unreadable(const std::filesystem::path& file, int error) {
    TellUnreadable(WithCause(file, Trouble::Unreadable, error));
}

// The kind is looked at first, then the size, and the error number last. A failed read of a plain
// file with error 0 becomes EIO, which CauseOf turns into DeviceError.
FileRecord::Notice FileRecord::UnreadableNotice(const std::filesystem::path& file, const RegularFile::Read& read) {
    if (read.notRegular)
        return Notice{file, Trouble::Unreadable, KindCause(read.kind), FileRefusal::TooManyBytes, {}};
    if (read.largerThan)
        return Notice{file, Trouble::Unreadable, FileCause::TooLarge, FileRefusal::TooManyBytes, {}, *read.largerThan};
    // A plain file that could not be read whole has an errno value; EIO where the system gave none.
    return WithCause(file, Trouble::Unreadable, read.error != 0 ? read.error : EIO);
}

void FileRecord::Unreadable(const std::filesystem::path& file, const RegularFile::Read& read) {
    TellUnreadable(UnreadableNotice(file, read));
}

// The detail holds the new name without its folder. The file's flags stay as they are, so this
// alone does not change what MayReplace answers.
void FileRecord::SetAside(const std::filesystem::path& file, const std::filesystem::path& keptAs) {
    Tell(Notice{file, Trouble::SetAside, FileCause::Other, FileRefusal::TooManyBytes, keptAs.filename().string()});
}

// A success makes the next failure worth telling again and withdraws a failure not yet told. Other
// notices about the file stay, and so does its unreadable flag.
void FileRecord::Written(const std::filesystem::path& file) {
    StateOf(file).failing = false;
    const std::filesystem::path normal = file.lexically_normal();
    std::erase_if(record().untold, [&normal](const Notice& notice) {
        return notice.trouble == Trouble::NotWritten && notice.file.lexically_normal() == normal;
    });
}

void FileRecord::NotWritten(const std::filesystem::path& file, int error) {
    FileState& state = StateOf(file);
    // Sets the flag and tests its old value in one step: of three failures in a row, only the
    // first gets past here.
    if (std::exchange(state.failing, true))
        return;
    Tell(WithCause(file, Trouble::NotWritten, error));
}

void FileRecord::Refused(const std::filesystem::path& file, FileRefusal refusal) {
    Tell(Notice{file, Trouble::Refused, FileCause::Other, refusal, {}});
}

// Looks the file up without StateOf, so that asking adds no entry; a file never reported may be
// replaced.
bool FileRecord::MayReplace(const std::filesystem::path& file) {
    const auto found = record().files.find(file.lexically_normal());
    return found == record().files.end() || !found->second.unreadable;
}

// Empties the list but leaves the flags, so what has been taken is not told again by a repeated
// report.
std::vector<FileRecord::Notice> FileRecord::TakeUntold() {
    return std::exchange(record().untold, {});
}

std::vector<FileRecord::Notice> FileRecord::TakeUntold(const std::filesystem::path& file) {
    const std::filesystem::path normal = file.lexically_normal();
    std::vector<Notice>& untold = record().untold;
    // Moves the file's notices to the end, with the order kept in both groups: A, B, A, C asked
    // for A becomes B, C, A, A, and the last two are taken.
    const auto others = std::stable_partition(untold.begin(), untold.end(), [&normal](const Notice& notice) {
        return notice.file.lexically_normal() != normal;
    });
    std::vector<Notice> taken(std::make_move_iterator(others), std::make_move_iterator(untold.end()));
    untold.erase(others, untold.end());
    return taken;
}

// Drops the flags along with the notices, so files found unreadable may be replaced again.
void FileRecord::Reset() {
    record() = {};
}
