/*
 * Checks what a file write leaves on disk when the target or its surroundings are awkward:
 * temporary names already taken, an older file with wide permissions, or a link at the target
 * path. Files are prepared in the data folder, written through the writer, then read back.
 */
#include "engine/AtomicFileWriter.h"
#include "engine/DataFolder.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <unistd.h>
#include <fstream>
#include <iterator>

namespace {

// Reads the bytes as they are. A file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(AtomicFileWriter, TemporaryNamesAlreadyTakenNeverMakeAWriteFail) {
    const std::filesystem::path path = DataFolder::Path() / "savedGames.dat";
    // What a killed copy of the same process id left: the next names this process would take.
    for (unsigned long write = 1; write <= 40; ++write)
        std::ofstream(AtomicFileWriter::TemporaryName(path, ::getpid(), write)) << "left";
    ASSERT_TRUE(AtomicFileWriter::Write(path, "saved"));
    EXPECT_EQ(FileText(path), "saved");
}

TEST(AtomicFileWriter, AWrittenFileIsReadableByItsOwnerAlone) {
    const std::filesystem::path path = DataFolder::Path() / "GameSettings.dat";
    std::ofstream(path) << "older";
    // The old file is opened to everyone first, so the narrow mode checked below must come from
    // the write and not from what was there.
    std::filesystem::permissions(path, std::filesystem::perms::all);
    ASSERT_TRUE(AtomicFileWriter::Write(path, "profile"));
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFileWriter, ALinkInTheFilesPlaceIsReplacedNotWrittenThrough) {
    QTemporaryDir elsewhere;
    const std::filesystem::path target = std::filesystem::path(elsewhere.path().toStdString()) / "device";
    std::ofstream(target) << "precious";
    const std::filesystem::path path = DataFolder::Path() / "settings.dat";
    std::filesystem::create_symlink(target, path);
    ASSERT_TRUE(AtomicFileWriter::Write(path, "settings"));
    // Opening the path for writing would follow the link and overwrite the target, whereas a
    // rename over the path replaces the link itself.
    EXPECT_EQ(FileText(target), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(FileText(path), "settings");
}

}  // namespace
