#include "engine/DataFolderLock.h"

#include "engine/Debug.h"

#include <QString>

DataFolderLock::DataFolderLock(const std::filesystem::path& file) : file_(QString::fromStdString(file.string())) {
    // A lock is stale only when its process is gone, never from its age: a party may run for days.
    file_.setStaleLockTime(0);
}

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, Outcome& outcome) {
    const std::filesystem::path path = folder / "lifegame.lock";
    auto lock = std::make_unique<DataFolderLock>(path);
    if (lock->file_.tryLock(0)) {
        outcome = Outcome::Taken;
        return lock;
    }
    if (lock->file_.error() == QLockFile::LockFailedError) {
        outcome = Outcome::HeldByAnother;
        qint64 pid = 0;
        QString host;
        QString application;
        lock->file_.getLockInfo(&pid, &host, &application);
        Debug::LogError("The game is already running on the data folder " + folder.string() + " (process " +
                        std::to_string(pid) + "); this copy quits");
        return nullptr;
    }
    outcome = Outcome::Unavailable;
    Debug::LogError("The data folder lock " + path.string() +
                    " cannot be made; the game runs without it, and a second copy could write over its files");
    return nullptr;
}
