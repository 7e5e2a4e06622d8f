// From the title menu through the real windows and the real queue: the settings with the currency
// setup, a party of a human and an opponent, an issue report from the pause menu, a win, the
// game-over screen and the rating, and the settings kept over a fresh process state.
#include "ScriptedAnswers.h"
#include "ui/ScreenProcessState.h"

#include "support/PackagedParty.h"
#include "support/RecordingLinkOpener.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/Screenshots.h"

#include "config/GameSettingsManager.h"
#include "config/SavedSettings.h"
#include "config/SettingsManager.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "reports/IssueReporter.h"
#include "shell/BoardFieldsSelector.h"
#include "shell/CurrencySetupView.h"
#include "shell/MenuView.h"
#include "shell/RateUsView.h"
#include "shell/SettingsView.h"
#include "ui/AssetNames.h"
#include "ui/UIManager.h"
#include "ui/board/BoardView.h"
#include "ui/board/GameScreen.h"
#include "ui/turn/GameOverView.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <filesystem>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 40.0;

class SettingsFlowTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::SetInt("NeedGameUpdate", 0);
        opener = &RecordingLinkOpener::Install();
        screen = MakeGameScreen(1280, 720);
        Steps(2);
        SettingsManager::supportEmail = "flow@example.org";
        ui = UIManager::instance();
        game = GameManager::instance();
    }
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }
    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(kFrame);
    }
    static void Seconds(double seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5)); }
    static void Click(QWidget* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible());
        QTest::mouseClick(control, Qt::LeftButton);
    }
    void Key(int key) {
        QTest::keyClick(screen.get(), static_cast<Qt::Key>(key));
        Steps(1);
    }
    template <class W = QPushButton>
    static W* Find(const BaseView& view, const char* name) {
        return view.root() ? view.root()->findChild<W*>(name) : nullptr;
    }

    RecordingLinkOpener* opener = nullptr;
    std::unique_ptr<GameScreen> screen;
    UIManager* ui = nullptr;
    GameManager* game = nullptr;
};

TEST_F(SettingsFlowTest, SettingsAPartyAReportAWinAndTheRatingFromTheTitleMenu) {
    // The title menu, as the start-up shows it.
    ui->ShowMenu();
    Seconds(0.6);
    ASSERT_TRUE(ui->menuView->isOn());
    // The menu's settings button.
    ui->menuView->Hide();
    ui->settingsView->Show();
    Seconds(0.6);
    SettingsView& settings = *ui->settingsView;
    settings.musicSlider()->setFocus();
    settings.musicSlider()->setValue(30);
    EXPECT_FLOAT_EQ(SettingsManager::instance()->musicVolume, 0.3f);
    settings.languageDropdown()->setFocus();
    QTest::keyClick(settings.languageDropdown(), Qt::Key_Down);
    EXPECT_EQ(SettingsManager::instance()->currentLanguage, "en");
    settings.resolutionDropdown()->setFocus();
    QTest::keyClick(settings.resolutionDropdown(), Qt::Key_Up);
    EXPECT_EQ(settings.resolutionDropdown()->currentText().toStdString(), "1280 x 720");
    Click(settings.currencyButton());
    Seconds(0.6);
    ASSERT_TRUE(ui->currencySetupView->isOn());
    Find<QSlider>(*ui->currencySetupView, "Modificator")->setValue(20);
    Click(Find(*ui->currencySetupView, "Done"));
    Seconds(0.6);
    ASSERT_TRUE(settings.isOn());
    SaveScreenshot(*screen, "flow_shell_settings");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(settings.isOn());
    EXPECT_TRUE(ui->menuView->isOn());
    const std::optional<SavedSettings> saved = StateFile::Read<SavedSettings>(DataFolder::Path() / "settings.dat");
    ASSERT_TRUE(saved.has_value());
    EXPECT_FLOAT_EQ(saved->musicVolume, 0.3f);
    EXPECT_EQ(saved->currentLanguage, "en");
    EXPECT_FLOAT_EQ(saved->currentCurrencyMod, 2.0f);

    // A new game from the menu offers the board first; the chosen look is on the table at once.
    ui->HideMenu();
    Seconds(0.6);
    bool partySetUp = false;
    ui->OfferBoardsSelector([&] { partySetUp = true; });
    Seconds(0.6);
    ASSERT_TRUE(ui->boardFieldsSelector->isOn());
    Click(Find(*ui->boardFieldsSelector, "Next"));
    Click(Find(*ui->boardFieldsSelector, "Done"));
    EXPECT_TRUE(partySetUp);
    Steps(1);
    EXPECT_EQ(SettingsManager::instance()->boardField, "Evening");
    EXPECT_EQ(screen->boardView()->ground().tile().cacheKey(),
              UIManager::Sprite(AssetNames::BoardTile("Evening")).cacheKey())
        << "the board is drawn in the new look";
    Seconds(0.6);

    // A new party: a human and an opponent, the human one month cell from winning.
    std::vector<Player*> party = StartPackagedParty({false, true});
    Seconds(1.0);
    Player& human = *party[0];
    human.moneyOp(int64_t{SettingsManager::totalMoneyForWin} * 2, false);

    // The pause menu, and its send-report button answered yes.
    ui->ShowMenu();
    Seconds(0.6);
    ASSERT_TRUE(ui->menuView->isOn());
    IssueReporter::SendReport();
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0].rfind("mailto:flow@example.org?subject=Issue%20report&body=", 0), 0u);
    EXPECT_NE(opener->opened[0].find(IssueReporter::EscapeURL(human.title + " (PL current)")), std::string::npos);
    bool reportFile = false;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path()))
        reportFile = reportFile || entry.path().filename().string().rfind("report_", 0) == 0;
    EXPECT_EQ(reportFile, opener->opened[0].size() > IssueReporter::kBodyLimit + 200)
        << "a report too long for the link is in a file";
    ui->HideMenu();
    Seconds(0.6);

    // The party runs until the human has won.
    ScriptedAnswers script;
    // The game-over screen is the test's to answer: the loop stops once it has faded in.
    script.waitForFadeIn = true;
    int frame = 0;
    for (; frame < 20000 && !(ui->gameOverView->isOn() && ui->gameOverView->alpha() >= 1); ++frame) {
        script.Answer(*game, *ui);
        Steps(1);
    }
    ASSERT_TRUE(ui->gameOverView->isOn()) << "no game over in " << frame << " frames; " << IssueReporter::ReportText();
    EXPECT_TRUE(ui->gameOverView->wasWin);
    SaveScreenshot(*screen, "flow_shell_gameOver");
    Click(ui->gameOverView->menuButton());
    EXPECT_FALSE(ui->rateUsView->isOn()) << "the rating waits for the fade";
    Seconds(0.6);
    ASSERT_TRUE(ui->rateUsView->isOn());
    Seconds(0.6);
    Click(ui->rateUsView->heart(1));
    Click(ui->rateUsView->heart(2));
    Seconds(1.05);
    SaveScreenshot(*screen, "flow_shell_rating");
    Click(ui->rateUsView->submitButton());
    Seconds(0.6);
    ASSERT_EQ(opener->opened.size(), 2u);
    EXPECT_EQ(opener->opened[1].rfind("mailto:flow@example.org?subject=Feedback&body=", 0), 0u);

    // A fresh process: the settings come back from the file.
    Scene::resetCurrent();
    screen.reset();
    ScreenProcessState::ResetAll(1);
    screen = MakeGameScreen(1280, 720);
    Steps(2);
    const SettingsManager* again = SettingsManager::instance();
    EXPECT_FLOAT_EQ(again->musicVolume, 0.3f);
    EXPECT_EQ(again->currentLanguage, "en");
    EXPECT_FLOAT_EQ(again->currentCurrencyMod, 2.0f);
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().CurrencySetuped);
    EXPECT_EQ(GameSettings::GameSettingsManager::Settings().RateUsState, 2);
    EXPECT_EQ(again->boardField, "Evening") << "the chosen board outlives the restart";
}

}  // namespace
