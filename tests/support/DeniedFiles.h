#pragma once

#include <sys/fsuid.h>
#include <unistd.h>
#include <filesystem>
#include <utility>
#include <vector>

// Files this process cannot open while it lives, as files of another user with mode 0600 are to
// the game: their mode goes to none, and when the tests run as root, whom no mode stops, the test
// thread opens files as the unprivileged "nobody" meanwhile (setfsuid: the kernel checks that
// thread's file access as that user's, without root's file capabilities, until it is set back).
// Their folder is opened to every user, so that the game still writes its other files there.
class DeniedFiles {
public:
    static constexpr uid_t kNobody = 65534;

    explicit DeniedFiles(std::vector<std::filesystem::path> files) : files_(std::move(files)) {
        namespace fs = std::filesystem;
        for (const fs::path& file : files_)
            fs::permissions(file, fs::perms::none);
        if (::geteuid() != 0 || files_.empty())
            return;
        folder_ = files_.front().parent_path();
        folderPerms_ = fs::status(folder_).permissions();
        fs::permissions(folder_, fs::perms::all);
        ::setfsuid(kNobody);
    }
    ~DeniedFiles() { Mend(); }
    DeniedFiles(const DeniedFiles&) = delete;
    DeniedFiles& operator=(const DeniedFiles&) = delete;

    // The cause gone: the files are their owner's to read and write again.
    void Mend() {
        namespace fs = std::filesystem;
        if (std::exchange(mended_, true))
            return;
        if (!folder_.empty()) {
            ::setfsuid(0);
            fs::permissions(folder_, folderPerms_);
        }
        for (const fs::path& file : files_)
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }

private:
    std::vector<std::filesystem::path> files_;
    std::filesystem::path folder_;
    std::filesystem::perms folderPerms_ = std::filesystem::perms::none;
    bool mended_ = false;
};

// A folder this process may list and read but make no file in, as another user's folder is to the
// game: its mode goes to read and search for everyone, and as root the test thread opens files as
// "nobody" meanwhile, as DeniedFiles does.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        perms_ = fs::status(folder_).permissions();
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        if (::geteuid() == 0)
            ::setfsuid(DeniedFiles::kNobody);
    }
    ~ReadOnlyFolder() {
        if (::geteuid() == 0)
            ::setfsuid(0);
        std::filesystem::permissions(folder_, perms_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    std::filesystem::perms perms_ = std::filesystem::perms::none;
};
