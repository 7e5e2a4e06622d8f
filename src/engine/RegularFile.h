#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Reads a file of the data folder only when it is a plain file: a symbolic link is not followed
// and a pipe or device is never opened for a read that could wait for ever.
class RegularFile {
public:
    struct Read {
        // The whole file; none when it could not be read.
        std::optional<std::string> bytes;
        // Why not, for the log: "is a symbolic link", "is not a regular file", "is larger than ...".
        std::string problem;
        // No file of that name at all.
        bool missing = false;
    };

    static Read ReadWhole(const std::filesystem::path& path, std::size_t maxBytes);
};
