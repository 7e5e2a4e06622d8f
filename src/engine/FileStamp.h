#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// What tells one state of a file from another without reading it: the file it is (a file replaced
// by a rename is another one), its size and the time it was last modified.
class FileStamp {
public:
    // None when the path names no file that can be looked at.
    static std::optional<FileStamp> Of(const std::filesystem::path& path);

    bool operator==(const FileStamp&) const = default;

private:
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    std::int64_t size_ = 0;
    std::int64_t modifiedSeconds_ = 0;
    std::int64_t modifiedNanoseconds_ = 0;
};
