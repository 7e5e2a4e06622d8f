/*
 * Checks how the player's profile moves between memory and GameSettings.dat in the data folder.
 * Settings() reads the file on first use and hands out a reference to one profile shared by the
 * whole process, Save() writes that profile, and Unload() drops it so that the next Settings()
 * reads the file again. The tests therefore put a file in place before their first Settings()
 * call, and use Unload() to stand for a restart. They write and read the file directly, through
 * StateFile or as raw bytes, so that the manager is compared with the disk and not with itself.
 */
#include "DataFolderFiles.h"
#include "SavedGameSamples.h"

#include "config/GameSettingsManager.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/WallClock.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>
#include <QDateTime>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using GameSettings::GameSettingsManager;
using Profile = GameSettings::GameSettings;

class GameSettingsManagerTest : public testing::Test {
protected:
    // The profile outlives a test: one left in memory would keep Settings() from reading the file
    // this test writes.
    void SetUp() override {
        GameSettingsManager::Unload();
        WallClock::Set(QDateTime(QDate(2024, 3, 5), QTime(18, 30, 15)));
    }
    void TearDown() override {
        GameSettingsManager::Unload();
        WallClock::UseSystemClock();
    }

    static fs::path Path() { return DataFolder::Path() / "GameSettings.dat"; }
    static std::string Contents(const fs::path& path) { return DataFolderFiles::Contents(path); }
    static void WriteBytes(const fs::path& path, const std::string& bytes) { DataFolderFiles::WriteBytes(path, bytes); }
    static std::vector<fs::path> OtherFiles() { return DataFolderFiles::OthersThan(Path()); }

    // A profile with every member away from its new-profile value.
    static Profile Played() { return MakeSampleProfile(); }

    // Compares member by member, so that a failure names the member that differs. A member added
    // to the profile has to be added here too, or the round trips below would pass without
    // checking it.
    static void ExpectSameProfile(const Profile& actual, const Profile& expected) {
        EXPECT_EQ(actual.TutorialEnabled, expected.TutorialEnabled);
        EXPECT_EQ(actual.AchievementCount, expected.AchievementCount);
        EXPECT_EQ(actual.AchievementDreams, expected.AchievementDreams);
        EXPECT_EQ(actual.AchievementDifficulty, expected.AchievementDifficulty);
        EXPECT_EQ(actual.AchievementCharacters, expected.AchievementCharacters);
        EXPECT_EQ(actual.IsEasyDone, expected.IsEasyDone);
        EXPECT_EQ(actual.IsMediumDone, expected.IsMediumDone);
        EXPECT_EQ(actual.IsHighDone, expected.IsHighDone);
        EXPECT_EQ(actual.IsWasWin, expected.IsWasWin);
        EXPECT_EQ(actual.TryCreateCharacter, expected.TryCreateCharacter);
        EXPECT_EQ(actual.RateUsState, expected.RateUsState);
        EXPECT_EQ(actual.RateUsHintCounter, expected.RateUsHintCounter);
        EXPECT_EQ(actual.LogViewState, expected.LogViewState);
        EXPECT_EQ(actual.CurrencySetuped, expected.CurrencySetuped);
    }
};

TEST_F(GameSettingsManagerTest, AFreshInstallationOffersTheTutorialAndAsksToRate) {
    Debug::Capture capture;
    const Profile& profile = GameSettingsManager::Settings();
    EXPECT_TRUE(capture.contains("GameSettings Does Not Exist"));
    EXPECT_TRUE(profile.TutorialEnabled);
    EXPECT_EQ(profile.RateUsState, 0);
    EXPECT_EQ(profile.RateUsHintCounter, 0);
    EXPECT_EQ(profile.LogViewState, 0);
    EXPECT_TRUE(profile.AchievementCount.empty());
    EXPECT_TRUE(profile.AchievementDreams.empty());
    EXPECT_TRUE(profile.AchievementDifficulty.empty());
    EXPECT_TRUE(profile.AchievementCharacters.empty());
    // These six flags start off; TutorialEnabled, checked above, is the one that starts on.
    EXPECT_FALSE(profile.IsEasyDone || profile.IsMediumDone || profile.IsHighDone || profile.IsWasWin ||
                 profile.TryCreateCharacter || profile.CurrencySetuped);
    // Reading never writes.
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(GameSettingsManagerTest, TheFileIsReadOnFirstUseAndOnlyThen) {
    ASSERT_TRUE(StateFile::Write(Path(), Played()));
    Debug::Capture capture;
    ExpectSameProfile(GameSettingsManager::Settings(), Played());
    EXPECT_EQ(capture.count("GameSettings Loaded"), 1);

    // Changes are kept in memory; the file is not read again.
    GameSettingsManager::Settings().LogViewState = 1;
    // The file now holds a new profile, with LogViewState 0 and the tutorial on. The 1 and the
    // false expected below can come only from the profile in memory.
    ASSERT_TRUE(StateFile::Write(Path(), Profile{}));
    EXPECT_EQ(GameSettingsManager::Settings().LogViewState, 1);
    EXPECT_FALSE(GameSettingsManager::Settings().TutorialEnabled);
    EXPECT_EQ(capture.count("GameSettings Loaded"), 1);
}

TEST_F(GameSettingsManagerTest, AProfileSavedReadAndSavedAgainKeepsAllFourteenMembers) {
    GameSettingsManager::Settings() = Played();
    Debug::Capture capture;
    ASSERT_TRUE(GameSettingsManager::Save());
    EXPECT_TRUE(capture.contains("GameSettings Saved"));
    const std::string first = Contents(Path());

    GameSettingsManager::Unload();
    ExpectSameProfile(GameSettingsManager::Settings(), Played());
    ASSERT_TRUE(GameSettingsManager::Save());
    // Equal bytes also cover what ExpectSameProfile does not compare, such as the order in which
    // things are written.
    EXPECT_EQ(Contents(Path()), first);
}

TEST_F(GameSettingsManagerTest, AnAchievementResetKeepsTheOtherMembers) {
    ASSERT_TRUE(StateFile::Write(Path(), Played()));
    // A reference, not a copy: the assignments below change the very profile that Save() writes.
    Profile& profile = GameSettingsManager::Settings();
    profile.AchievementCount = {};
    profile.AchievementDreams = {};
    profile.AchievementDifficulty = {};
    profile.AchievementCharacters = {};
    ASSERT_TRUE(GameSettingsManager::Save());

    Profile expected = Played();
    expected.AchievementCount = {};
    expected.AchievementDreams = {};
    expected.AchievementDifficulty = {};
    expected.AchievementCharacters = {};
    // Read from the file itself, because the manager's profile in memory would look right even if
    // the write had left a member out.
    const std::optional<Profile> read = StateFile::Read<Profile>(Path());
    ASSERT_TRUE(read);
    ExpectSameProfile(*read, expected);
}

TEST_F(GameSettingsManagerTest, SavingBeforeAnyUseKeepsTheFilesProgress) {
    ASSERT_TRUE(StateFile::Write(Path(), Played()));
    // SetUp left no profile in memory, so Save() has to take in the file first. Writing a new
    // profile here would wipe the player's progress.
    ASSERT_TRUE(GameSettingsManager::Save());
    const std::optional<Profile> read = StateFile::Read<Profile>(Path());
    ASSERT_TRUE(read);
    ExpectSameProfile(*read, Played());
}

TEST_F(GameSettingsManagerTest, AnUnreadableFileGivesANewProfileAndIsMovedAsideNotOverwritten) {
    // The first 60 bytes of a real profile: the file starts correctly and ends too early.
    const std::string damaged = StateFile::EncodeToBytes(Played())->substr(0, 60);
    WriteBytes(Path(), damaged);
    Debug::Capture capture;

    const Profile& profile = GameSettingsManager::Settings();

    ExpectSameProfile(profile, Profile{});
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "GameSettings.dat"));
    EXPECT_TRUE(capture.contains("GameSettings Loaded"));
    // Everything in the folder except GameSettings.dat, so the one entry must be the file moved
    // aside.
    const std::vector<fs::path> moved = OtherFiles();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(moved[0].extension(), ".json");
    // rfind from position 0 can match only at the very start, so 0 means that the name begins with
    // GameSettings.dat, whatever follows.
    EXPECT_EQ(moved[0].filename().string().rfind("GameSettings.dat", 0), 0u) << moved[0];
    EXPECT_TRUE(capture.contains(moved[0].filename().string()));

    // The quit writes the new profile; the old bytes stay where they were moved.
    ASSERT_TRUE(GameSettingsManager::Save());
    EXPECT_EQ(Contents(moved[0]), damaged);
    EXPECT_TRUE(StateFile::Read<Profile>(Path()));
}

TEST_F(GameSettingsManagerTest, ARootOfAnotherTypeIsUnreadable) {
    // These bytes are well formed and decode, but to a list of strings. The wrong root type alone
    // must be enough to move the file aside.
    WriteBytes(Path(), *StateFile::EncodeToBytes(std::vector<std::string>{"not", "a", "profile"}));
    ExpectSameProfile(GameSettingsManager::Settings(), Profile{});
    EXPECT_EQ(OtherFiles().size(), 1u);
}

}  // namespace
