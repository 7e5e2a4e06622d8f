/*
 * Takes one stat of a path and keeps the identity, size and modification time, so two stamps can
 * be compared.
 */
#include "engine/FileStamp.h"

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& path) {
    struct stat status {};
    // stat follows symbolic links, so a link yields the stamp of its target.
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.device_ = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode_ = static_cast<std::uint64_t>(status.st_ino);
    stamp.size_ = static_cast<std::int64_t>(status.st_size);
    stamp.modifiedSeconds_ = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    stamp.modifiedNanoseconds_ = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return stamp;
}
