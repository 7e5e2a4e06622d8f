#include "engine/DataFolderLock.h"

#include "engine/Debug.h"
#include "engine/RegularFile.h"
#include "engine/UnreadableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

// A lock of this game is a few dozen bytes; whatever follows is not read.
constexpr std::size_t kMaxLockBytes = 4096;
// Each turn of the loop follows a change by another copy (a lock removed or moved aside meanwhile).
constexpr int kAttempts = 5;

struct Holder {
    long long process = 0;
    std::string host;
};

std::string ThisHost() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0)
        return {};
    return name;
}

std::string ProgramName() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("LifeGame") : program.filename().string();
}

// The holder the lock file names; none when it names none (empty, cut short, not a lock's text).
std::optional<Holder> HolderIn(int descriptor) {
    std::string bytes(kMaxLockBytes, '\0');
    const ssize_t got = ::pread(descriptor, bytes.data(), bytes.size(), 0);
    if (got <= 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(got));
    // The process id, the application and the host, each on a whole line.
    std::string_view lines[3];
    std::string_view rest = bytes;
    for (std::string_view& line : lines) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
    Holder holder;
    const auto [end, error] = std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), holder.process);
    if (error != std::errc() || end != lines[0].data() + lines[0].size() || holder.process <= 0)
        return std::nullopt;
    holder.host = std::string(lines[2]);
    return holder;
}

// Whether the name still stands for the open file: a copy that quits removes its lock file, and
// the next copy makes a new one, which a hold on the old one would not keep.
bool NamesOpenFile(const std::filesystem::path& path, int descriptor) {
    struct stat named {};
    struct stat open {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

DataFolderLock::Claim Unavailable(DataFolderLock::Claim claim, const std::string& why) {
    claim.outcome = DataFolderLock::Outcome::Unavailable;
    Debug::LogError("The data folder lock " + claim.file.string() + " " + why +
                    "; the game runs without it, and a second copy could write over its files");
    return claim;
}

DataFolderLock::Claim Held(DataFolderLock::Claim claim, const std::filesystem::path& folder,
                           const std::optional<Holder>& holder) {
    claim.process = holder ? holder->process : 0;
    claim.host = holder ? holder->host : std::string();
    const std::string process = holder ? "process " + std::to_string(holder->process) : "process unknown";
    if (!claim.host.empty() && claim.host != ThisHost()) {
        claim.outcome = DataFolderLock::Outcome::HeldOnAnotherHost;
        Debug::LogError("The data folder lock " + claim.file.string() + " names the computer '" + claim.host + "' (" +
                        process + "): a copy of the game there may be using the data folder " + folder.string() +
                        "; this copy quits. Quit it there, or delete " + claim.file.string() +
                        " if it does not run there");
    } else {
        claim.outcome = DataFolderLock::Outcome::HeldByAnother;
        Debug::LogError("The game is already running on the data folder " + folder.string() + " (" + process +
                        "); this copy quits");
    }
    return claim;
}

// The holder the lock file names, read without taking it; none when it names none or is not there.
std::optional<Holder> NamedHolder(const std::filesystem::path& file) {
    const RegularFile::Opened opened = RegularFile::Open(file, O_RDONLY);
    if (opened.descriptor < 0)
        return std::nullopt;
    std::optional<Holder> holder = HolderIn(opened.descriptor);
    ::close(opened.descriptor);
    return holder;
}

struct FolderHold {
    // The folder open and locked; -1 when it is not held.
    int descriptor = -1;
    bool heldByAnother = false;
};

// The folder's own hold, which no deleting of a file in it takes away. A folder that cannot be held
// (a file system without locks of folders) leaves the lock file to keep the folder alone.
FolderHold HoldFolder(const std::filesystem::path& folder) {
    FolderHold hold;
    // Not inherited: a program the game starts (the mail program) would keep the folder held after it.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        Debug::LogWarning("The data folder " + folder.string() + " cannot be opened to hold it: " +
                          std::strerror(errno) + "; its lock file alone keeps a second copy out");
        return hold;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        hold.heldByAnother = error == EWOULDBLOCK;
        if (!hold.heldByAnother)
            Debug::LogWarning("The data folder " + folder.string() + " cannot be held: " + std::strerror(error) +
                              "; its lock file alone keeps a second copy out");
        return hold;
    }
    hold.descriptor = descriptor;
    return hold;
}

// The lock file taken, its open descriptor in descriptor when the claim is Taken.
DataFolderLock::Claim TakeFile(DataFolderLock::Claim claim, const std::filesystem::path& folder, int& descriptor) {
    // Why the last turn did not take it.
    std::string notTaken = "keeps changing while it is taken";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::error_code error;
        const bool wasThere =
            std::filesystem::symlink_status(claim.file, error).type() != std::filesystem::file_type::not_found;
        const RegularFile::Opened opened = RegularFile::Open(claim.file, O_RDWR | O_CREAT);
        if (opened.notRegular) {
            // No copy locks a folder, a pipe or a link: it is kept under another name.
            claim.takenOver = "what stood in its place " + opened.problem;
            // A copy that starts at the same time may have moved it first; the next turn sees.
            if (!UnreadableFile::MoveAside(claim.file))
                notTaken = opened.problem + " and cannot be moved aside";
            continue;
        }
        if (opened.descriptor < 0)
            return Unavailable(std::move(claim), "cannot be made: " + opened.problem);
        descriptor = opened.descriptor;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            const std::optional<Holder> holder = HolderIn(descriptor);
            ::close(descriptor);
            if (lockError == EWOULDBLOCK)
                return Held(std::move(claim), folder, holder);
            return Unavailable(std::move(claim), std::string("cannot be locked: ") + std::strerror(lockError));
        }
        if (!NamesOpenFile(claim.file, descriptor)) {
            ::close(descriptor);
            notTaken = "keeps changing while it is taken";
            continue;
        }
        const std::optional<Holder> holder = HolderIn(descriptor);
        if (holder && !holder->host.empty() && holder->host != ThisHost()) {
            ::close(descriptor);
            return Held(std::move(claim), folder, holder);
        }
        if (holder)
            claim.takenOver = "the copy it names, process " + std::to_string(holder->process) + ", holds it no more";
        else if (wasThere && claim.takenOver.empty())
            claim.takenOver = "it named no running copy (empty or damaged)";
        const std::string text = std::to_string(::getpid()) + "\n" + ProgramName() + "\n" + ThisHost() + "\n";
        // The hold is the lock; a file that cannot say who holds it still keeps the folder.
        if (::ftruncate(descriptor, 0) != 0 ||
            ::pwrite(descriptor, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
            ::fchmod(descriptor, 0600) != 0)
            Debug::LogWarning("The data folder lock " + claim.file.string() +
                              " cannot be written: " + std::strerror(errno) + "; it holds the folder all the same");
        claim.outcome = DataFolderLock::Outcome::Taken;
        return claim;
    }
    return Unavailable(std::move(claim), notTaken);
}

}  // namespace

DataFolderLock::DataFolderLock(std::filesystem::path file, int descriptor, int folderDescriptor)
    : file_(std::move(file)), descriptor_(descriptor), folderDescriptor_(folderDescriptor) {}

DataFolderLock::~DataFolderLock() {
    // A lock file deleted meanwhile may have been made again by a copy of an earlier build, which
    // holds only the file: that one is its own.
    if (NamesOpenFile(file_, descriptor_) && ::unlink(file_.c_str()) != 0 && errno != ENOENT)
        Debug::LogWarning("The data folder lock " + file_.string() + " cannot be removed: " + std::strerror(errno) +
                          "; the next start takes it over");
    ::close(descriptor_);
    if (folderDescriptor_ >= 0)
        ::close(folderDescriptor_);
}

DataFolderLock::Claim DataFolderLock::Take(const std::filesystem::path& folder) {
    Claim claim;
    claim.file = folder / "lifegame.lock";
    const FolderHold hold = HoldFolder(folder);
    if (hold.heldByAnother) {
        std::optional<Holder> holder = NamedHolder(claim.file);
        // The folder is held on this computer: a lock file that names another is an old one.
        if (holder && !holder->host.empty() && holder->host != ThisHost())
            holder.reset();
        return Held(std::move(claim), folder, holder);
    }
    int descriptor = -1;
    claim = TakeFile(std::move(claim), folder, descriptor);
    if (claim.outcome == Outcome::Taken)
        claim.lock.reset(new DataFolderLock(claim.file, descriptor, hold.descriptor));
    else if (hold.descriptor >= 0)
        ::close(hold.descriptor);
    return claim;
}
