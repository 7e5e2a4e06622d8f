#include "engine/DataFolder.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>
#include <memory>
#include <string>

namespace {

// A start to the title menu takes a fraction of a second; a start that waits on a pipe never gets
// there, and the test fails when this runs out instead of waiting with it.
constexpr int kStartMs = 20000;

void MakePipe(const std::string& name) {
    ASSERT_EQ(::mkfifo((DataFolder::Path() / name).c_str(), 0600), 0) << name;
}

// The real program on this test's data folder, up to its title menu (--startup-time quits there).
std::unique_ptr<QProcess> StartGame(QProcess::ProcessChannelMode channels = QProcess::SeparateChannels) {
    auto game = std::make_unique<QProcess>();
    game->setProcessChannelMode(channels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game->setProcessEnvironment(environment);
    game->start(QStringLiteral(LIFEGAME_APP), {QStringLiteral("--startup-time")});
    EXPECT_TRUE(game->waitForStarted(kStartMs));
    return game;
}

void Stop(QProcess& game) {
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(kStartMs);
    }
}

// Whether a line of what the game told the terminal names the file and refuses it.
bool Refused(const std::string& told, const std::string& name) {
    for (std::size_t at = told.find(name); at != std::string::npos; at = told.find(name, at + 1)) {
        const std::size_t end = told.find('\n', at);
        if (told.substr(at, end - at).find("not a regular file") != std::string::npos)
            return true;
    }
    return false;
}

TEST(DataFolderPipes, APipeInThePlaceOfAFileOfTheDataFolderIsRefusedAndTheGameStartsToTheTitleMenu) {
    const std::string files[] = {"log.txt",      "lifegame.lock",  "prefs.ini",
                                 "settings.dat", "savedGames.dat", "GameSettings.dat"};
    for (const std::string& name : files)
        MakePipe(name);
    // The listing of custom characters passes over what is not a file.
    MakePipe("customCharacter_7.json");

    std::unique_ptr<QProcess> game = StartGame();
    const bool finished = game->waitForFinished(kStartMs);
    Stop(*game);
    ASSERT_TRUE(finished) << "the start hangs on a file of the data folder";
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_TRUE(game->readAllStandardOutput().contains("to the title menu"));
    const std::string told = game->readAllStandardError().toStdString();
    for (const std::string& name : files)
        EXPECT_TRUE(Refused(told, name)) << name << "\n" << told;
}

TEST(DataFolderPipes, APipeInThePlaceOfTheAchievementsStoreIsRefusedAndTheStartGoesOn) {
    MakePipe("unlockedAchievements.txt");
    std::unique_ptr<QProcess> game = StartGame(QProcess::MergedChannels);
    // The games service is offline then: its sign-in fails a frame later, which the start only
    // gets to past the file.
    std::string told;
    while (told.find("Authenticate fail") == std::string::npos && game->waitForReadyRead(kStartMs))
        told += game->readAll().toStdString();
    Stop(*game);
    EXPECT_NE(told.find("Authenticate fail"), std::string::npos) << "the start hangs on the achievements store";
    EXPECT_TRUE(Refused(told, "unlockedAchievements.txt")) << told;
}

}  // namespace
