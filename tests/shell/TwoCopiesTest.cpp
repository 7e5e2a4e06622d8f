#include "config/GameSettingsManager.h"
#include "engine/DataFolder.h"
#include "shell/AppStart.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QSettings>

#include <csignal>
#include <fstream>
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

int StoredCopy() {
    QSettings prefs(QString::fromStdString((DataFolder::Path() / "prefs.ini").string()), QSettings::IniFormat);
    return prefs.value("copy", -1).toInt();
}

int ProfileCopy() {
    GameSettings::GameSettingsManager::Unload();
    return GameSettings::GameSettingsManager::Settings().RateUsHintCounter;
}

TEST(TwoCopies, ASecondCopyOnOneDataFolderSaysSoAndQuitsWithoutWritingAnything) {
    std::unique_ptr<QProcess> first = StartCopy(1);
    ASSERT_TRUE(Ready(*first));

    std::unique_ptr<QProcess> second = StartCopy(2);
    ASSERT_TRUE(second->waitForFinished(kWaitMs));
    EXPECT_EQ(second->exitCode(), 3);
    EXPECT_TRUE(second->readAllStandardError().contains("already running"));
    EXPECT_EQ(StoredCopy(), 1);
    EXPECT_EQ(ProfileCopy(), 1);

    // Once the first has quit, the folder is free again.
    Close(*first);
    std::unique_ptr<QProcess> third = StartCopy(3);
    ASSERT_TRUE(Ready(*third));
    Close(*third);
    EXPECT_EQ(StoredCopy(), 3);
    EXPECT_EQ(ProfileCopy(), 3);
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

TEST(TwoCopies, TheStartRemovesTemporaryFilesOfKilledSavesAndKeepsTheRest) {
    const std::filesystem::path folder = DataFolder::Path();
    // Process ids that no process holds now: each was a child that has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForFinished(kWaitMs));
    const std::string gone = std::to_string(ended.processId());
    const std::vector<std::string> left = {"savedGames.dat." + gone + "-7.tmp", "GameSettings.dat." + gone + "-1.tmp",
                                           "prefs.ini.tmp"};
    // Process 1 is always running: its temporary file may be a write in progress.
    const std::vector<std::string> kept = {"savedGames.dat.1-3.tmp", "savedGames.dat", "notes.txt"};
    for (const auto& names : {left, kept})
        for (const std::string& name : names)
            std::ofstream(folder / name) << "bytes";

    std::unique_ptr<DataFolderLock> lock;
    ASSERT_TRUE(AppStart::ClaimDataFolder(lock));
    EXPECT_NE(lock, nullptr);
    for (const std::string& name : left)
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
