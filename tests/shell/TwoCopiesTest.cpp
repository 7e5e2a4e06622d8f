#include "config/GameSettingsManager.h"
#include "engine/AtomicFileWriter.h"
#include "engine/DataFolder.h"
#include "shell/AppStart.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>

#include <sys/stat.h>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

namespace {

// Generous: a copy's start is a fraction of a second; this only keeps a broken copy from
// holding the test for ever.
constexpr int kWaitMs = 60000;

// A real second process of the game's start on this test's data folder.
std::unique_ptr<QProcess> StartCopy(int number) {
    auto copy = std::make_unique<QProcess>();
    copy->setProgram(QStringLiteral(LIFEGAME_DATA_FOLDER_COPY));
    copy->setArguments({QString::number(number)});
    copy->start();
    EXPECT_TRUE(copy->waitForStarted(kWaitMs));
    return copy;
}

// Whether the copy holds the folder and has written its files.
bool Ready(QProcess& copy) {
    while (!copy.canReadLine())
        if (!copy.waitForReadyRead(kWaitMs))
            return false;
    return copy.readLine().trimmed() == "ready";
}

void Close(QProcess& copy) {
    copy.closeWriteChannel();
    ASSERT_TRUE(copy.waitForFinished(kWaitMs));
    EXPECT_EQ(copy.exitCode(), 0);
}

std::filesystem::path LockFile() {
    return DataFolder::Path() / "lifegame.lock";
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A process id that no process holds now: a child that has ended.
pid_t EndedProcessId() {
    QProcess ended;
    ended.start(QStringLiteral("true"));
    EXPECT_TRUE(ended.waitForStarted(kWaitMs));
    // Asked before it ends: an ended process has no id for QProcess.
    const auto process = static_cast<pid_t>(ended.processId());
    EXPECT_TRUE(ended.waitForFinished(kWaitMs));
    EXPECT_GT(process, 0);
    return process;
}

// Every entry of the data folder with its permissions and, for a file, its bytes.
std::map<std::string, std::string> FolderContents() {
    std::map<std::string, std::string> contents;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(DataFolder::Path())) {
        const std::filesystem::file_status status = entry.symlink_status();
        std::string& content = contents[entry.path().filename().string()];
        content = std::to_string(static_cast<int>(status.permissions())) + ":";
        if (status.type() == std::filesystem::file_type::regular)
            content += FileText(entry.path());
    }
    return contents;
}

int StoredCopy() {
    QSettings prefs(QString::fromStdString((DataFolder::Path() / "prefs.ini").string()), QSettings::IniFormat);
    return prefs.value("copy", -1).toInt();
}

int ProfileCopy() {
    GameSettings::GameSettingsManager::Unload();
    return GameSettings::GameSettingsManager::Settings().RateUsHintCounter;
}

// While the first copy (number 1) runs, a second one says so and quits without writing anything;
// once the first has quit, the folder is free again.
void ExpectHeldUntilItQuits(QProcess& first) {
    std::unique_ptr<QProcess> second = StartCopy(2);
    ASSERT_TRUE(second->waitForFinished(kWaitMs));
    EXPECT_EQ(second->exitCode(), 3);
    EXPECT_TRUE(second->readAllStandardError().contains("already running"));
    EXPECT_EQ(StoredCopy(), 1);
    EXPECT_EQ(ProfileCopy(), 1);

    Close(first);
    std::unique_ptr<QProcess> third = StartCopy(3);
    ASSERT_TRUE(Ready(*third));
    Close(*third);
    EXPECT_EQ(StoredCopy(), 3);
    EXPECT_EQ(ProfileCopy(), 3);
}

TEST(TwoCopies, ASecondCopyOnOneDataFolderSaysSoAndQuitsWithoutWritingAnything) {
    std::unique_ptr<QProcess> first = StartCopy(1);
    ASSERT_TRUE(Ready(*first));
    ExpectHeldUntilItQuits(*first);
}

TEST(TwoCopies, ASecondCopyIsKeptOutWhenThePlayerDeletedTheLockFileOfTheRunningOne) {
    std::unique_ptr<QProcess> first = StartCopy(1);
    ASSERT_TRUE(Ready(*first));
    ASSERT_TRUE(std::filesystem::remove(LockFile()));
    ExpectHeldUntilItQuits(*first);
}

TEST(TwoCopies, TheLockOfAKilledCopyIsTakenOverByTheNextStart) {
    std::unique_ptr<QProcess> killed = StartCopy(1);
    ASSERT_TRUE(Ready(*killed));
    ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
    ASSERT_TRUE(killed->waitForFinished(kWaitMs));
    EXPECT_TRUE(std::filesystem::exists(DataFolder::Path() / "lifegame.lock"));

    std::unique_ptr<QProcess> next = StartCopy(2);
    ASSERT_TRUE(Ready(*next));
    Close(*next);
    EXPECT_EQ(StoredCopy(), 2);
}

TEST(TwoCopies, ASecondCopyOpensNoLogAndLeavesEveryFileOfTheFolderAsItWas) {
    std::unique_ptr<QProcess> first = StartCopy(1);
    ASSERT_TRUE(Ready(*first));
    ASSERT_TRUE(std::filesystem::exists(DataFolder::Path() / "log.txt"));
    const std::map<std::string, std::string> before = FolderContents();

    std::unique_ptr<QProcess> second = StartCopy(2);
    ASSERT_TRUE(second->waitForFinished(kWaitMs));
    EXPECT_EQ(second->exitCode(), 3);
    // The terminal hears of it, with the copy that holds the folder; the folder does not.
    const QByteArray told = second->readAllStandardError();
    EXPECT_TRUE(told.contains("already running")) << told.toStdString();
    EXPECT_TRUE(told.contains(QByteArray("process ") + QByteArray::number(first->processId()))) << told.toStdString();
    EXPECT_EQ(FolderContents(), before);
    EXPECT_EQ(FileText(DataFolder::Path() / "log.txt").find("already running"), std::string::npos);
    Close(*first);
}

TEST(TwoCopies, ALockThatNoRunningCopyHoldsIsTakenOverAndTheLogSaysSo) {
    const std::string host = QSysInfo::machineHostName().toStdString();
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const auto write = [](const std::string& bytes) { return [bytes] { std::ofstream(LockFile()) << bytes; }; };
    const Case cases[] = {
        {"empty", write("")},
        {"garbage", write(std::string("\x7f\0\xff\x01 not a lock", 15))},
        {"cut short", write("12345\nLifeGa")},
        {"process id zero", write("0\nlifegame\n" + host + "\n")},
        {"an ended process of this computer", write(std::to_string(EndedProcessId()) + "\nlifegame\n" + host + "\n")},
        // Process 1 always runs, but holds no lock on the file: its id was reused.
        {"a running process that holds no lock", write("1\nlifegame\n" + host + "\n")},
        {"a folder",
         [] {
             std::filesystem::create_directory(LockFile());
             std::ofstream(LockFile() / "inside.txt") << "kept";
         }},
        {"a pipe", [] { ASSERT_EQ(::mkfifo(LockFile().c_str(), 0600), 0); }},
        {"a dangling link", [] { std::filesystem::create_symlink(DataFolder::Path() / "nowhere", LockFile()); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(DataFolder::Path() / "log.txt");
        c.leave();
        std::unique_ptr<QProcess> copy = StartCopy(1);
        ASSERT_TRUE(Ready(*copy)) << c.name;
        EXPECT_NE(FileText(DataFolder::Path() / "log.txt").find("was taken over"), std::string::npos) << c.name;
        EXPECT_EQ(FileText(LockFile()).rfind(std::to_string(copy->processId()) + "\n", 0), 0u) << c.name;
        Close(*copy);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(LockFile()))) << c.name;
    }
    // What stood in the lock's place is kept aside, the folder with what it held.
    bool folderKept = false;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(DataFolder::Path()))
        folderKept = folderKept || FileText(entry.path() / "inside.txt") == "kept";
    EXPECT_TRUE(folderKept);
}

TEST(TwoCopies, ALockNamingAnotherComputerIsLeftAloneAndTheMessageNamesItAndTheLockFile) {
    const std::string lock = "4242\nlifegame\nthe-other-computer\n";
    std::ofstream(LockFile()) << lock;
    std::unique_ptr<QProcess> copy = StartCopy(1);
    ASSERT_TRUE(copy->waitForFinished(kWaitMs));
    EXPECT_EQ(copy->exitCode(), 3);
    const std::string told = copy->readAllStandardError().toStdString();
    EXPECT_NE(told.find("'the-other-computer'"), std::string::npos) << told;
    EXPECT_NE(told.find(LockFile().string()), std::string::npos) << told;
    EXPECT_EQ(FileText(LockFile()), lock);
    EXPECT_FALSE(std::filesystem::exists(DataFolder::Path() / "log.txt"));
}

TEST(TwoCopies, TheLockFileIsReadableByItsOwnerAloneWhateverTheUmask) {
    for (const mode_t mask : {0000, 0277}) {
        for (const bool left : {false, true}) {
            // A lock left with every permission is made the owner's alone too.
            if (left) {
                std::ofstream(LockFile()) << "";
                std::filesystem::permissions(LockFile(), std::filesystem::perms::all);
            }
            const mode_t before = ::umask(mask);
            std::unique_ptr<QProcess> copy = StartCopy(1);
            ::umask(before);
            ASSERT_TRUE(Ready(*copy)) << mask << left;
            EXPECT_EQ(std::filesystem::status(LockFile()).permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << mask << left;
            Close(*copy);
        }
    }
}

TEST(TwoCopies, TheStartRemovesTemporaryFilesOfKilledSavesAndKeepsTheRest) {
    const std::filesystem::path folder = DataFolder::Path();
    const auto temporary = [&folder](const char* file, pid_t process, unsigned long write) {
        return AtomicFileWriter::TemporaryName(folder / file, process, write).filename().string();
    };
    const pid_t gone = EndedProcessId();
    const std::vector<std::string> left = {temporary("savedGames.dat", gone, 7), temporary("GameSettings.dat", gone, 1),
                                           temporary("prefs.ini", ::getpid(), 2)};
    // Process 1 is always running: its temporary file may be a write in progress. The player's own
    // files stay whatever their names end in, and so do names the writer never makes.
    const std::vector<std::string> kept = {temporary("savedGames.dat", 1, 3),
                                           "savedGames.dat",
                                           "notes.txt",
                                           "notes.tmp",
                                           "player backup.tmp",
                                           "prefs.ini.tmp",
                                           "budget.2024-12.tmp",
                                           "notes.lifegame-" + std::to_string(gone) + "-x.tmp",
                                           temporary("", gone, 4)};
    for (const auto& names : {left, kept})
        for (const std::string& name : names)
            std::ofstream(folder / name) << "bytes";

    const DataFolderLock::Claim claim = AppStart::ClaimDataFolder();
    EXPECT_EQ(claim.outcome, DataFolderLock::Outcome::Taken);
    EXPECT_NE(claim.lock, nullptr);
    for (const std::string& name : left)
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
