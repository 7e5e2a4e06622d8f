#include "engine/DataFolder.h"
#include "engine/Prefs.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    for (const std::string text : {"plain", "", "a, b", "key=value; x", "  spaced  ", "Лайфгейм ₽", "@player"}) {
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
