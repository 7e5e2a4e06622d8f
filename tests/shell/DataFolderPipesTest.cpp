#include "engine/DataFolder.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <functional>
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
std::unique_ptr<QProcess> StartGame() {
    auto game = std::make_unique<QProcess>();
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

// The start up to a title menu it can go on from (the option's run quits there with 0); what the
// game told the terminal.
std::string StartToTheTitleMenu() {
    std::unique_ptr<QProcess> game = StartGame();
    const bool finished = game->waitForFinished(kStartMs);
    Stop(*game);
    EXPECT_TRUE(finished) << "the start hangs on a file of the data folder";
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_TRUE(game->readAllStandardOutput().contains("to the title menu"));
    return game->readAllStandardError().toStdString();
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
    // The custom characters' reading refuses what is not a file.
    MakePipe("customCharacter_7.json");

    const std::string told = StartToTheTitleMenu();
    for (const std::string& name : files)
        EXPECT_TRUE(Refused(told, name)) << name << "\n" << told;
    EXPECT_TRUE(Refused(told, "customCharacter_7.json")) << told;
}

TEST(DataFolderPipes, AnAchievementsStoreThatCannotBeReadIsLoggedWithWhyAndTheStartGetsToAUsableTitleMenu) {
    const std::filesystem::path file = DataFolder::Path() / "unlockedAchievements.txt";
    struct Case {
        const char* name;
        std::function<void()> make;
        // What the log says of it.
        const char* why;
    };
    const Case cases[] = {
        {"a pipe", [] { MakePipe("unlockedAchievements.txt"); }, "is not a regular file"},
        {"a folder",
         [&file] {
             std::filesystem::create_directory(file);
             std::ofstream(file / "kept.txt") << "kept";
         },
         "is not a regular file"},
        {"over 1 MB", [&file] { std::ofstream(file, std::ios::binary) << std::string((1 << 20) + 1, 'a'); },
         "is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file);
        c.make();
        const std::filesystem::file_type kind = std::filesystem::symlink_status(file).type();
        // The notice of the file leaves the title menu on: the start gets there.
        const std::string told = StartToTheTitleMenu();
        EXPECT_NE(told.find(file.string() + " " + c.why + "; it is left as it is"), std::string::npos) << told;
        // Left as it is.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind);
        if (kind == std::filesystem::file_type::directory) {
            EXPECT_TRUE(std::filesystem::exists(file / "kept.txt"));
        }
        if (kind == std::filesystem::file_type::regular) {
            EXPECT_EQ(std::filesystem::file_size(file), (1u << 20) + 1);
        }
    }
}

}  // namespace
