#pragma once

#include <QLockFile>

#include <filesystem>
#include <memory>

// One running copy of the game per data folder: the lock file "lifegame.lock" in the folder, held
// for the life of the process. Two copies would each write the saves, the profile and the stored
// preferences over the other's. A lock left by a copy that was killed is taken over.
class DataFolderLock {
public:
    enum class Outcome {
        Taken,
        // Another running copy holds the folder.
        HeldByAnother,
        // The lock file cannot be made (a folder that cannot be written): the game runs unlocked.
        Unavailable,
    };

    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome);

    explicit DataFolderLock(const std::filesystem::path& file);

private:
    QLockFile file_;
};
