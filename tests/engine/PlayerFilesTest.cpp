/*
 * Checks the permissions of what the game creates in its data folder, reading them back from the
 * file system. One case points the environment variable at a folder that does not exist yet, the
 * other logs into a file that already stands there.
 */
#include "engine/DataFolder.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOwnerReadWrite = fs::perms::owner_read | fs::perms::owner_write;

TEST(PlayerFiles, AFolderTheGameMakesIsReadableByItsOwnerAlone) {
    const QByteArray caseFolder = qgetenv("LIFEGAME_DATA_DIR");
    QTemporaryDir parent;
    const fs::path made = fs::path(parent.path().toStdString()) / "LifeGame";
    qputenv("LIFEGAME_DATA_DIR", QByteArray::fromStdString(made.string()));
    EXPECT_EQ(DataFolder::Path(), made);
    // Restored before the last check, because later calls of DataFolder::Path read this variable
    // again.
    qputenv("LIFEGAME_DATA_DIR", caseFolder);
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
}

TEST(PlayerFiles, TheLogFileIsReadableByItsOwnerAloneAnOlderOneToo) {
    const fs::path log = DataFolder::Path() / "log.txt";
    std::ofstream(log) << "older line\n";
    // Opened to everyone first, so the final check proves that permissions of an existing file are
    // narrowed, while its old line is kept.
    fs::permissions(log, fs::perms::all);
    Debug::SetLogFile(log.string());
    Debug::Log("a line");
    Debug::SetLogFile("");
    EXPECT_EQ(fs::status(log).permissions(), kOwnerReadWrite);
    std::ifstream file(log);
    std::string first;
    std::string second;
    std::getline(file, first);
    std::getline(file, second);
    EXPECT_EQ(first, "older line");
    EXPECT_EQ(second, "a line");
}

}  // namespace
