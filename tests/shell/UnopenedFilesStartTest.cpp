#include "config/FileProblemText.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SavedSettings.h"
#include "config/SettingsManager.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "saves/SaveLoad.h"
#include "saves/SaveStateRecords.h"
#include "shell/AppStart.h"
#include "shell/ShellServices.h"
#include "support/DeniedFiles.h"
#include "support/screens/GameScreenSetup.h"
#include "ui/NotificationView.h"
#include "ui/ScreenProcessState.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The four files of the player's that the game reads at its start, owned by another user and
// unreadable to the game: each stays where it is, byte for byte, the player hears of each in the
// player's language, nothing writes over them for the rest of the run, and at the next start,
// with the cause gone, everything in them is back.
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 40.0;

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class UnopenedFilesStartTest : public testing::Test {
protected:
    void SetUp() override {
        SavedSettings settings;
        settings.currentLanguage = "en";
        settings.boardField = "Default";
        settings.currentCurrencyMod = 1;
        settings.currencySymbol = "$";
        settings.currencySymbolPosition = 1;
        ASSERT_TRUE(StateFile::Write(Folder() / "settings.dat", settings));
        GameSettings::GameSettings profile;
        profile.TutorialEnabled = false;
        profile.IsWasWin = true;
        profile.RateUsState = 2;
        ASSERT_TRUE(StateFile::Write(Folder() / "GameSettings.dat", profile));
        SavedGame save;
        save.gameId = "KEPT0001";
        ASSERT_TRUE(StateFile::Write(Folder() / "savedGames.dat", std::vector<SavedGame>{save}));
        std::ofstream(Folder() / "prefs.ini") << "[General]\n12_Recieved=True\nNeedGameUpdate=0\n";
        for (const std::string& name : kFiles)
            before_[name] = Contents(Folder() / name);
    }
    void TearDown() override {
        Scene::resetCurrent();
        ShellServices::Reset();
        screen_.reset();
    }

    static fs::path Folder() { return DataFolder::Path(); }
    static std::vector<fs::path> Paths() {
        std::vector<fs::path> paths;
        for (const std::string& name : kFiles)
            paths.push_back(Folder() / name);
        return paths;
    }

    // The program's start up to its title menu, with the frames that follow.
    void Start() {
        screen_ = MakeUnbuiltGameScreen(1280, 720);
        AppStart::OpenLoader(*screen_);
        Frames(40);
    }
    // As the program ends and a new one starts on the same data folder.
    void Restart() {
        Scene::resetCurrent();
        ShellServices::Reset();
        screen_.reset();
        ScreenProcessState::ResetAll(1);
        Start();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents();
            Scene::current().step(kFrame);
        }
    }
    static NotificationView& Notice() { return *UIManager::instance()->notificationView; }

    // The notices on screen one after the other, each closed as a player closes it.
    std::vector<std::string> ReadNotices() {
        std::vector<std::string> texts;
        while (Notice().isOn() && texts.size() < 10) {
            texts.push_back(Notice().text);
            QTest::mouseClick(Notice().doneButton(), Qt::LeftButton);
            Frames(40);
        }
        return texts;
    }
    static std::string Told(const std::string& name) {
        return FileProblemText::Text(
            {Folder() / name, FileRecord::Trouble::Unreadable, FileCause::Denied, FileRefusal::TooManyBytes, {}});
    }
    void ExpectFilesAsBefore() {
        for (const std::string& name : kFiles)
            EXPECT_EQ(Contents(Folder() / name), before_[name]) << name;
        for (const auto& entry : fs::directory_iterator(Folder()))
            EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos) << entry.path();
    }

    static inline const std::vector<std::string> kFiles = {"savedGames.dat", "settings.dat", "GameSettings.dat",
                                                           "prefs.ini"};
    std::map<std::string, std::string> before_;
    std::unique_ptr<GameScreen> screen_;
};

TEST_F(UnopenedFilesStartTest, FilesThatCannotBeOpenedStayAsTheyAreAreToldAndAllLoadAtTheNextStart) {
    DeniedFiles denied(Paths());
    Start();
    ASSERT_TRUE(Notice().isOn());

    // In the player's language, and in the other one once the player switches.
    SettingsManager& settings = *SettingsManager::instance();
    const std::string first = Notice().text;
    const std::string language = settings.currentLanguage;
    settings.SetLanguage(language == "ru" ? "en" : "ru");
    Frames(1);
    EXPECT_NE(Notice().text, first);
    const std::set<std::string> otherLanguage = {Told("savedGames.dat"), Told("settings.dat"), Told("GameSettings.dat"),
                                                 Told("prefs.ini")};
    EXPECT_TRUE(otherLanguage.contains(Notice().text)) << Notice().text;
    settings.SetLanguage(language);
    Frames(1);
    EXPECT_EQ(Notice().text, first);

    std::vector<std::string> told = ReadNotices();
    std::sort(told.begin(), told.end());
    std::vector<std::string> expected = {Told("savedGames.dat"), Told("settings.dat"), Told("GameSettings.dat"),
                                         Told("prefs.ini")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(told, expected);
    EXPECT_NE(told.front().find(Localization::StringForKey("fileCause_denied")), std::string::npos) << told.front();
    EXPECT_TRUE(SaveLoad::savedGames.empty());
    denied.Mend();
    ExpectFilesAsBefore();

    // Every write of them is refused for the rest of the run, even once they could be read again,
    // and nothing more is told.
    EXPECT_FALSE(SaveLoad::SaveToBinary());
    EXPECT_FALSE(settings.SaveSettings());
    EXPECT_FALSE(GameSettings::GameSettingsManager::Save());
    Prefs::SetInt("DivDebug", 1);
    Frames(40);
    EXPECT_FALSE(Notice().isOn());
    ExpectFilesAsBefore();

    Restart();
    EXPECT_FALSE(Notice().isOn());
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    EXPECT_EQ(SaveLoad::savedGames.front().gameId, "KEPT0001");
    EXPECT_EQ(SettingsManager::instance()->currentLanguage, "en");
    EXPECT_EQ(SettingsManager::instance()->currentCurrencySymbol, "$");
    const GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    EXPECT_FALSE(profile.TutorialEnabled);
    EXPECT_TRUE(profile.IsWasWin);
    EXPECT_EQ(profile.RateUsState, 2);
    EXPECT_EQ(Prefs::GetString("12_Recieved"), "True");
}

}  // namespace
