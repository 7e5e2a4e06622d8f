#pragma once

#include <filesystem>
#include <memory>
#include <string>

// One running copy of the game per data folder: the lock file "lifegame.lock" in the folder, held
// for the life of the process. Two copies would each write the saves, the profile and the stored
// preferences over the other's. The hold is the system's lock on the open file (flock), which goes
// with the process however it ends; the file names its holder ("<process id>\n<application>\n
// <host>\n", as QLockFile writes it, so that copies of earlier builds and this one see each other).
// The folder itself is held the same way as well: a player can delete the lock file while the game
// runs, never the folder's hold, so a second copy is kept out all the same.
// A lock that no running copy holds is taken over: one left by a killed copy, an empty or damaged
// one, a folder, a pipe or a link in its place (moved aside). A lock that names another computer is
// left alone: a copy there may be using the folder, which this one cannot see.
class DataFolderLock {
public:
    enum class Outcome {
        Taken,
        // Another running copy holds the folder.
        HeldByAnother,
        // The lock names another computer, where a copy may be running on this folder.
        HeldOnAnotherHost,
        // The lock file cannot be made (a folder that cannot be written): the game runs unlocked.
        Unavailable,
    };

    struct Claim {
        Outcome outcome = Outcome::Unavailable;
        // Held while it lives; only when Taken.
        std::unique_ptr<DataFolderLock> lock;
        std::filesystem::path file;
        // Who holds it, when another does and the file says: the process id, the computer's name.
        long long process = 0;
        std::string host;
        // What stood in the lock's place when it was taken over (for the log); empty when nothing did.
        std::string takenOver;

        bool heldElsewhere() const {
            return outcome == Outcome::HeldByAnother || outcome == Outcome::HeldOnAnotherHost;
        }
    };

    static Claim Take(const std::filesystem::path& folder);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    // The file goes before the hold does, so that no copy ever takes a lock that is being removed.
    ~DataFolderLock();

private:
    DataFolderLock(std::filesystem::path file, int descriptor, int folderDescriptor);

    std::filesystem::path file_;
    int descriptor_;
    // The folder's own hold; -1 where the folder cannot be held (the lock file holds it alone then).
    int folderDescriptor_;
};
