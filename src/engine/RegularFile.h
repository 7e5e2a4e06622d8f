#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Every file of the data folder is opened through here, and only when it is a plain file: a
// symbolic link is not followed, and a pipe, a device or a folder of that name is refused at once,
// never opened for a read or a write that could wait for ever.
class RegularFile {
public:
    struct Opened {
        // The open file, which the caller closes; -1 when it could not be opened.
        int descriptor = -1;
        // Why not, for the log: "is a symbolic link", "is not a regular file", the system's reason.
        std::string problem;
        // No file of that name at all.
        bool missing = false;
        // Something else than a plain file stands under the name: a link, a pipe, a device, a folder.
        bool notRegular = false;
        // What that is, for the player's words; unknown where the system does not say.
        std::filesystem::file_type kind = std::filesystem::file_type::unknown;
        // The errno value of a plain file that could not be opened; 0 when missing or not regular.
        int error = 0;
    };

    struct Read {
        // The whole file; none when it could not be read (or when it was read into the caller's room).
        std::optional<std::string> bytes;
        // Why not, for the log: as Opened's, or "is larger than ...", "cannot be read whole".
        std::string problem;
        bool missing = false;
        bool notRegular = false;
        std::filesystem::file_type kind = std::filesystem::file_type::unknown;
        // The most it may hold (maxBytes), when it holds more.
        std::optional<std::size_t> largerThan;
        // As Opened's, and the reading's (EIO for a file that cannot be read whole).
        int error = 0;
    };

    // Opens the file with the given open flags (O_RDONLY, O_RDWR | O_CREAT, ...). A file it creates
    // is readable by its owner alone, less what the umask takes away.
    static Opened Open(const std::filesystem::path& path, int flags);
    // The whole file, when it is no larger than maxBytes.
    static Read ReadWhole(const std::filesystem::path& path, std::size_t maxBytes);
    // The same into the room room(size) gives for the file's size; bytes stays empty, and the read
    // succeeded when problem is empty.
    static Read ReadInto(const std::filesystem::path& path, std::size_t maxBytes,
                         const std::function<char*(std::size_t)>& room);
};
