#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/Prefs.h"
#include "support/DeniedFiles.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// What another run of the game would read back from the file.
QVariant storedValue(const std::string& key) {
    QSettings file(QString::fromStdString((DataFolder::Path() / "prefs.ini").string()), QSettings::IniFormat);
    return file.value(QString::fromStdString(key));
}

TEST(Prefs, IntegersAndTextsAreWrittenThroughToTheDataFolder) {
    Prefs::SetInt("NeedGameUpdate", -1);
    Prefs::SetInt("DivDebug", 1);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 0), -1);
    EXPECT_EQ(storedValue("NeedGameUpdate").toInt(), -1);
    EXPECT_EQ(storedValue("DivDebug").toInt(), 1);

    for (const std::string text :
         {"plain", "", "a, b", "key=value; x", "  spaced  ", "Лайфгейм ₽", "@player"}) {
        SCOPED_TRACE(text);
        Prefs::SetString("note", text);
        EXPECT_EQ(Prefs::GetString("note", "default"), text);
        EXPECT_EQ(storedValue("note").toString().toStdString(), text);
    }
}

TEST(Prefs, MissingKeysGiveTheDefaultAndDeletedKeysAreGone) {
    EXPECT_FALSE(Prefs::HasKey("winner_Recieved"));
    EXPECT_EQ(Prefs::GetInt("winner_Recieved", 7), 7);
    EXPECT_EQ(Prefs::GetString("winner_Recieved", "none"), "none");
    Prefs::SetString("winner_Recieved", "yes");
    EXPECT_EQ(Prefs::GetInt("winner_Recieved", 7), 7);  // a text is no integer
    EXPECT_TRUE(Prefs::HasKey("winner_Recieved"));
    Prefs::DeleteKey("winner_Recieved");
    Prefs::Save();
    EXPECT_FALSE(Prefs::HasKey("winner_Recieved"));
    EXPECT_FALSE(storedValue("winner_Recieved").isValid());
}

TEST(Prefs, AFileWrittenByQSettingsInEarlierBuildsReadsBack) {
    {
        QSettings file(QString::fromStdString((DataFolder::Path() / "prefs.ini").string()), QSettings::IniFormat);
        file.setValue("NeedUpdateGPS", 1);
        file.setValue("12_Recieved", "True");
        file.setValue("note", "a, b; c=d \"quoted\" @x");
        file.setValue("@odd key/part", "  Лайфгейм  ");
    }
    EXPECT_EQ(Prefs::GetInt("NeedUpdateGPS", 0), 1);
    EXPECT_EQ(Prefs::GetString("12_Recieved"), "True");
    EXPECT_EQ(Prefs::GetString("note"), "a, b; c=d \"quoted\" @x");
    EXPECT_EQ(Prefs::GetString("@odd key/part"), "  Лайфгейм  ");
}

ino_t FileIdentity(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Every write replaces the file by a new one, so an unchanged identity means no write.
TEST(Prefs, AValueTheFileHoldsAlreadyIsNotWrittenAgainUnlessTheLastWriteFailed) {
    const std::filesystem::path prefs = DataFolder::Path() / "prefs.ini";
    Prefs::SetInt("NeedUpdateGPS", 0);
    const ino_t written = FileIdentity(prefs);
    ASSERT_NE(written, 0u);
    Prefs::SetInt("NeedUpdateGPS", 0);
    EXPECT_EQ(FileIdentity(prefs), written);
    Prefs::SetInt("NeedUpdateGPS", 1);
    EXPECT_NE(FileIdentity(prefs), written);
    EXPECT_EQ(storedValue("NeedUpdateGPS").toInt(), 1);

    // A folder in the file's place: the next change cannot be written, and the same value set
    // again once the way is clear is written then.
    std::filesystem::remove(prefs);
    std::filesystem::create_directories(prefs / "inside");
    Prefs::SetInt("NeedUpdateGPS", 0);
    EXPECT_TRUE(std::filesystem::is_directory(prefs));
    std::filesystem::remove_all(prefs);
    Prefs::SetInt("NeedUpdateGPS", 0);
    ASSERT_TRUE(std::filesystem::is_regular_file(prefs));
    EXPECT_EQ(storedValue("NeedUpdateGPS").toInt(), 0);
    FileRecord::TakeUntold();
}

// The file read at the start holds the value: setting it again writes nothing.
TEST(Prefs, AValueReadFromTheFileIsNotWrittenBackWhenSetAgain) {
    const std::filesystem::path prefs = DataFolder::Path() / "prefs.ini";
    std::ofstream(prefs, std::ios::binary) << "[General]\nNeedGameUpdate=0\n";
    const ino_t stored = FileIdentity(prefs);
    Prefs::SetInt("NeedGameUpdate", 0);
    EXPECT_EQ(FileIdentity(prefs), stored);
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A link or a pipe standing where prefs.ini goes is never read or written through: the game logs
// it, starts with no stored preference and puts a plain file of its own in its place.
void ExpectRefusedAndReplaced(bool link) {
    const std::filesystem::path prefs = DataFolder::Path() / "prefs.ini";
    QTemporaryDir elsewhere;
    const std::filesystem::path target = std::filesystem::path(elsewhere.path().toStdString()) / "precious.ini";
    std::ofstream(target) << "[General]\nDivDebug=7\n";
    if (link)
        std::filesystem::create_symlink(target, prefs);
    else
        ASSERT_EQ(::mkfifo(prefs.c_str(), 0600), 0);

    Debug::Capture log;
    EXPECT_EQ(Prefs::GetInt("DivDebug", -5), -5);
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "prefs.ini"));
    Prefs::SetInt("DivDebug", 1);

    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(prefs)));
    EXPECT_EQ(storedValue("DivDebug").toInt(), 1);
    EXPECT_EQ(FileText(target), "[General]\nDivDebug=7\n");
}

TEST(Prefs, ASymbolicLinkNamedPrefsIsNotWrittenThroughButReplaced) {
    ExpectRefusedAndReplaced(true);
}

TEST(Prefs, APipeNamedPrefsNeitherHangsTheStartNorStays) {
    ExpectRefusedAndReplaced(false);
}

// What was not a preferences text is kept beside for whoever can recover it, as the state files
// are; the game starts with no stored preference and writes a new file.
TEST(Prefs, ADamagedFileIsSetAsideAndLoggedAndANewOneWritten) {
    const std::filesystem::path prefs = DataFolder::Path() / "prefs.ini";
    std::string noise;
    for (int i = 0; i < 512; ++i)
        noise += static_cast<char>((i * 151 + 7) % 256);
    std::ofstream(prefs, std::ios::binary) << noise;
    Debug::Capture log;
    EXPECT_EQ(Prefs::GetInt("DivDebug", -5), -5);
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "is damaged"));
    Prefs::SetInt("DivDebug", 1);
    EXPECT_EQ(storedValue("DivDebug").toInt(), 1);
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path()))
        if (entry.path() != prefs)
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].filename().string().rfind("prefs.ini.unreadable-", 0), 0u) << aside[0];
    EXPECT_EQ(FileText(aside[0]), noise);
    const std::vector<FileRecord::Notice> told = FileRecord::TakeUntold();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].trouble, FileRecord::Trouble::SetAside);
    EXPECT_EQ(told[0].detail, aside[0].filename().string());
}

TEST(Prefs, AFileThatCannotBeOpenedIsKeptAsItIsForTheRunAndReadAtTheNextStart) {
    const std::filesystem::path prefs = DataFolder::Path() / "prefs.ini";
    const std::string kept = "[General]\n12_Recieved=True\n";
    std::ofstream(prefs, std::ios::binary) << kept;
    {
        DeniedFiles denied({prefs});
        EXPECT_EQ(Prefs::GetString("12_Recieved", "no"), "no");
    }
    // Readable again, but what the run holds is not what the file holds: it is not written over.
    Prefs::SetInt("DivDebug", 1);
    Prefs::DeleteAll();
    EXPECT_EQ(FileText(prefs), kept);
    const std::vector<FileRecord::Notice> told = FileRecord::TakeUntold();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].trouble, FileRecord::Trouble::Unreadable);
    EXPECT_EQ(told[0].cause, FileCause::Denied);

    // The next start.
    Prefs::Unload();
    FileRecord::Reset();
    EXPECT_EQ(Prefs::GetString("12_Recieved"), "True");
}

TEST(DataFolder, IsTakenFromTheEnvironmentAtEachCallAndMadeWhenMissing) {
    const QByteArray caseFolder = qgetenv("LIFEGAME_DATA_DIR");
    QTemporaryDir other;
    const std::filesystem::path nested = std::filesystem::path(other.path().toStdString()) / "a" / "b";
    qputenv("LIFEGAME_DATA_DIR", QByteArray::fromStdString(nested.string()));
    EXPECT_EQ(DataFolder::Path(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    qputenv("LIFEGAME_DATA_DIR", caseFolder);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path(caseFolder.toStdString()));
}

}  // namespace
