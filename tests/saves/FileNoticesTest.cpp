#include "SavesFixture.h"

#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/FileRecord.h"
#include "engine/Prefs.h"
#include "saves/FileNotices.h"

#include "support/FileNoticeTexts.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingScreen.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

// A save, a stored preference or the profile that cannot be written is told to the player in a
// notice once, however many frames it keeps failing, and told again when it fails after a success.
namespace {

namespace fs = std::filesystem;

class FileNoticesTest : public SavesFixture {
protected:
    void SetUp() override {
        SavesFixture::SetUp();
        caseFolder_ = qgetenv("LIFEGAME_DATA_DIR");
        AddPlayer("A", false);
    }
    void TearDown() override {
        qputenv("LIFEGAME_DATA_DIR", caseFolder_);
        SavesFixture::TearDown();
    }

    // The data folder below a plain file: nothing can be written in it, whoever runs the test.
    void BlockDataFolder() {
        const fs::path file = fs::path(caseFolder_.toStdString()) / "not a folder";
        std::ofstream(file) << "x";
        qputenv("LIFEGAME_DATA_DIR", QByteArray::fromStdString((file / "data").string()));
    }
    void UnblockDataFolder() { qputenv("LIFEGAME_DATA_DIR", caseFolder_); }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(0.025f);
    }
    int Told(const std::string& titleKey) const {
        return static_cast<int>(std::count(screen->asked.begin(), screen->asked.end(),
                                           "notification " + Localization::StringForKey(titleKey)));
    }
    void AddScreen() { screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>(); }

    RecordingScreen* screen = nullptr;
    FileNoticeTexts texts;

private:
    QByteArray caseFolder_;
};

TEST_F(FileNoticesTest, AnAutosaveThatCannotBeWrittenIsToldOnceWhileItFailsAndAgainAfterASuccess) {
    AddScreen();
    game->state = GameState::Waiting;
    {
        // As a full disk: no byte of the new file can be written.
        FileSizeLimit full(0);
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_FALSE(SaveLoad::Autosave());
            StepFrames(1);
        }
    }
    EXPECT_EQ(Told("fileNotWritten_Title"), 1);
    EXPECT_EQ(screen->noticeText, "savedGames.dat (saves) not written: too large");

    EXPECT_TRUE(SaveLoad::Autosave());
    StepFrames(40);
    EXPECT_EQ(Told("fileNotWritten_Title"), 1);

    {
        FileSizeLimit full(0);
        EXPECT_FALSE(SaveLoad::Autosave());
    }
    StepFrames(40);
    EXPECT_EQ(Told("fileNotWritten_Title"), 2);
}

TEST_F(FileNoticesTest, APreferenceThatCannotBeWrittenIsToldOnceAWindowCanShowItAndAgainAfterASuccess) {
    // A folder where prefs.ini should be: the new file cannot replace it.
    const fs::path prefs = DataFolder::Path() / "prefs.ini";
    fs::create_directory(prefs);
    // At the start, before any window.
    Prefs::SetInt("NeedUpdateGPS", 0);
    StepFrames(10);
    AddScreen();
    StepFrames(10);
    EXPECT_EQ(Told("fileNotWritten_Title"), 0);
    // The title menu is on: now a window can say it.
    screen->menuOn = true;
    for (int frame = 0; frame < 40; ++frame) {
        Prefs::SetInt("DivDebug", frame);
        StepFrames(1);
    }
    EXPECT_EQ(Told("fileNotWritten_Title"), 1);
    EXPECT_EQ(screen->noticeText, "prefs.ini (records) not written: a folder");

    fs::remove(prefs);
    Prefs::SetInt("DivDebug", 1);
    StepFrames(40);
    EXPECT_EQ(Told("fileNotWritten_Title"), 1);
    EXPECT_EQ(Prefs::GetInt("DivDebug"), 1);

    fs::remove(prefs);
    fs::create_directory(prefs);
    Prefs::SetInt("DivDebug", 2);
    StepFrames(40);
    EXPECT_EQ(Told("fileNotWritten_Title"), 2);
    EXPECT_NE(screen->noticeText.find("prefs.ini"), std::string::npos) << screen->noticeText;
}

// The profile is marked as stored only by a write that succeeded: a change whose write failed is
// told, and written by the next change, or at quit, once the file can be written.
TEST_F(FileNoticesTest, AProfileWriteThatFailedIsToldAndTriedAgainAtTheNextChange) {
    using GameSettings::GameSettingsManager;
    AddScreen();
    game->state = GameState::Waiting;
    GameSettingsManager::Settings();
    BlockDataFolder();
    GameSettingsManager::Settings().IsWasWin = true;
    StepFrames(40);
    EXPECT_EQ(Told("fileNotWritten_Title"), 1);
    EXPECT_EQ(screen->noticeText,
              "GameSettings.dat (profile) not written: system: " + std::string(std::strerror(ENOTDIR)));

    UnblockDataFolder();
    // Not every frame: the failed write waits for the next change.
    StepFrames(5);
    EXPECT_FALSE(fs::exists(GameSettingsManager::Path()));
    GameSettingsManager::Settings().RateUsState = 2;
    StepFrames(1);
    GameSettingsManager::Unload();
    EXPECT_TRUE(GameSettingsManager::Settings().IsWasWin);
    EXPECT_EQ(GameSettingsManager::Settings().RateUsState, 2);
    EXPECT_EQ(Told("fileNotWritten_Title"), 1);
}

TEST_F(FileNoticesTest, AProfileWriteThatFailedIsWrittenByTheSaveAtQuit) {
    using GameSettings::GameSettingsManager;
    GameSettingsManager::Settings();
    BlockDataFolder();
    GameSettingsManager::Settings().IsWasWin = true;
    StepFrames(3);
    UnblockDataFolder();
    // What the quit calls.
    EXPECT_TRUE(GameSettingsManager::Save());
    GameSettingsManager::Unload();
    EXPECT_TRUE(GameSettingsManager::Settings().IsWasWin);
}

// Each trouble of the one record is told once: a failed write while the writes keep failing (a
// success before the telling leaves nothing), an unreadable file however often it is read again;
// a refusal and a file set aside each time.
TEST(FileRecord, EachTroubleIsToldOnceAsItsRuleSays) {
    const fs::path saves = "/data/savedGames.dat";
    const fs::path prefs = "/data/prefs.ini";
    FileRecord::Reset();
    FileRecord::NotWritten(saves, ENOSPC);
    FileRecord::NotWritten(saves, ENOSPC);
    FileRecord::Written(saves);
    EXPECT_TRUE(FileRecord::TakeUntold().empty());
    FileRecord::NotWritten(saves, ENOSPC);
    FileRecord::NotWritten(saves, EIO);
    FileRecord::Unreadable(prefs, EACCES);
    FileRecord::Unreadable(prefs, EIO);
    FileRecord::Refused(saves, FileRefusal::TooManyBytes);
    FileRecord::Refused(saves, FileRefusal::PastReaderLimit);
    FileRecord::SetAside(saves, "/data/savedGames.dat.unreadable-1");
    std::vector<FileRecord::Notice> told = FileRecord::TakeUntold();
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[0].trouble, FileRecord::Trouble::NotWritten);
    EXPECT_EQ(told[0].cause, FileCause::NoRoom);
    EXPECT_EQ(told[1].trouble, FileRecord::Trouble::Unreadable);
    EXPECT_EQ(told[1].cause, FileCause::Denied);
    EXPECT_EQ(told[2].refusal, FileRefusal::TooManyBytes);
    EXPECT_EQ(told[3].refusal, FileRefusal::PastReaderLimit);
    EXPECT_EQ(told[4].detail, "savedGames.dat.unreadable-1");
    EXPECT_TRUE(FileRecord::TakeUntold().empty());
    EXPECT_FALSE(FileRecord::MayReplace(prefs));
    EXPECT_FALSE(FileRecord::MayReplace("/data/./prefs.ini"));
    EXPECT_TRUE(FileRecord::MayReplace(saves));
    FileRecord::NotWritten(saves, ENOSPC);
    EXPECT_TRUE(FileRecord::TakeUntold().empty()) << "still the same failing streak";
    FileRecord::Reset();
}

// A writer that tells the player itself takes its own file's troubles, and only those: the others
// are still told from the one place.
TEST(FileRecord, AFilesUntoldTroublesAreTakenAloneByItsWriter) {
    FileRecord::Reset();
    const fs::path character = "/data/customCharacter_5.json";
    FileRecord::NotWritten(character, ENOSPC);
    const fs::path saves = "/data/savedGames.dat";
    FileRecord::Refused(saves, FileRefusal::TooManyBytes);
    const std::vector<FileRecord::Notice> taken = FileRecord::TakeUntold("/data/./customCharacter_5.json");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].file, character);
    const std::vector<FileRecord::Notice> rest = FileRecord::TakeUntold();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].file, saves);
    FileRecord::Reset();
}

}  // namespace
