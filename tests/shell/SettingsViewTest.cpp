/*
 * Tests the settings window against the real settings manager, the settings file and the other
 * windows it affects. Controls are filled on Show without side effects; after that some act at
 * once, such as music and language, while the auto-fill switch waits for the close. Closing is
 * also what writes settings.dat, so tests look at the file before and after it. Two tests build
 * their own scene in order to choose the display the manager works with.
 */
#include "support/PackagedParty.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "config/FileProblemText.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SavedSettings.h"
#include "engine/DataFolder.h"
#include "shell/CurrencySetupView.h"
#include "shell/MenuView.h"
#include "shell/SettingsView.h"
#include "ui/BookkeeperView.h"
#include "ui/DialogFace.h"
#include "ui/InputRecord.h"
#include "ui/NotificationView.h"
#include "ui/SoundManager.h"
#include "ui/WindowDisplay.h"
#include "ui/turn/GameOverView.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <filesystem>

namespace {

class SettingsViewTest : public ScreenFixture {
protected:
    SettingsView& view() const { return *ui->settingsView; }
    void Open() {
        view().Show();
        StepSeconds(0.6);
    }
    // Feeds the game's own input record, not a Qt widget. The key takes effect when the next frame
    // is stepped.
    static void Key(int key) {
        InputRecord::Current().KeyPressed(key);
        InputRecord::Current().KeyReleased(key);
    }
    static std::filesystem::path SettingsFile() { return DataFolder::Path() / "settings.dat"; }
    // Picks the option as a player does on a closed drop-down: arrow keys.
    static void Pick(QComboBox* box, int index) {
        box->setFocus();
        // One key press for each step, so the box's change handlers run as they would for a
        // player. From -1, with nothing selected, index 1 takes two presses. The index has to be
        // in the list, since the loop runs until it is reached.
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
};

// Setting a slider or check box from code fires the same Qt signals as a player's move. Filling
// the window must not pass those on to the settings or the file.
TEST_F(SettingsViewTest, FillingTheControlsAppliesNothingAndWritesNothing) {
    SettingsManager* settings = SettingsManager::instance();
    settings->soundVolume = 0.25f;
    settings->SetMusicVolume(0.4f);
    settings->autoBalance = false;
    settings->showBoardsSelector = false;
    Open();
    // Sliders count in hundredths: 0.25 is shown as 25 and 0.4 as 40.
    EXPECT_EQ(view().soundSlider()->value(), 25);
    EXPECT_EQ(view().musicSlider()->value(), 40);
    EXPECT_FALSE(view().autoBalanceToggle()->isChecked());
    EXPECT_FALSE(view().showBoardsSelectorToggle()->isChecked());
    EXPECT_EQ(view().languageDropdown()->currentText().toStdString(),
              Localization::NameOfLanguage(settings->currentLanguage));
    // Each language is listed by its own name.
    ASSERT_EQ(view().languageDropdown()->count(), 2);
    EXPECT_EQ(view().languageDropdown()->itemText(0).toStdString(), "Русский");
    EXPECT_EQ(view().languageDropdown()->itemText(1).toStdString(), "English");
    EXPECT_EQ(view().currencyButton()->text().toStdString(), settings->currentCurrencySymbol);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    EXPECT_FLOAT_EQ(settings->soundVolume, 0.25f);
    // Moved while the window is off: the handlers do nothing.
    view().ForceHide();
    view().musicSlider()->setValue(90);
    view().showBoardsSelectorToggle()->setChecked(true);
    EXPECT_FLOAT_EQ(settings->musicVolume, 0.4f);
    EXPECT_FALSE(settings->showBoardsSelector);
}

TEST_F(SettingsViewTest, TheMusicSliderActsAtOnceAndEscapeWritesIt) {
    Open();
    QSlider* music = view().musicSlider();
    music->setFocus();
    music->setValue(50);
    // Sent as a real key to the focused slider, which goes from 50 to 49.
    QTest::keyClick(music, Qt::Key_Left);  // one step down: 0.49
    EXPECT_FLOAT_EQ(SettingsManager::instance()->musicVolume, 0.49f);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "nothing reaches the file before the close";
    Key(Qt::Key_Escape);
    StepFrames(1);
    EXPECT_FALSE(view().isOn());
    EXPECT_TRUE(ui->menuView->isOn());
    // A fresh process reads it back.
    Scene::resetCurrent();
    // The scene was dropped and is built again, so the 0.49 has to come from the file and not from
    // the old manager.
    BuildScene();
    EXPECT_FLOAT_EQ(SettingsManager::instance()->musicVolume, 0.49f);
}

TEST_F(SettingsViewTest, EnglishRelabelsTheOpenWindowsAtOnce) {
    // Fixed to Russian first, so that picking index 1, English, is a real change.
    SettingsManager::instance()->SetLanguage("ru");
    StartPackagedParty({false});
    StepFrames(2);
    // Opened before the switch, as the test is about labels already on screen, including those of
    // a window other than the settings.
    ui->gameOverView->Show(true);
    Open();
    const std::string ruClose = view().root()->findChild<QPushButton*>("Close")->text().toStdString();
    const std::string ruMenu = ui->gameOverView->menuButton()->text().toStdString();
    Pick(view().languageDropdown(), 1);
    EXPECT_EQ(SettingsManager::instance()->currentLanguage, "en");
    const std::string enClose = view().root()->findChild<QPushButton*>("Close")->text().toStdString();
    EXPECT_NE(enClose, ruClose);
    EXPECT_EQ(enClose, Localization::StringForKey("settings_close"));
    EXPECT_NE(ui->gameOverView->menuButton()->text().toStdString(), ruMenu) << "the game-over screen follows too";
    EXPECT_EQ(view().root()->findChild<QLabel*>("Header")->text().toStdString(),
              Localization::StringForKey("settings_title"));
    EXPECT_TRUE(SaveScreenshot(canvas(), "SettingsView_en"));
}

TEST_F(SettingsViewTest, AWindowSizeOutsideTheListShowsWithNothingSelected) {
    Scene::resetCurrent();
    SetScreenSize(1100, 650);
    GameObject* object = Scene::current().createObject("SettingsManager");
    object->setSurvivesScreenChange(true);
    // The window's 1100 by 650 matches neither size in the list. The manager is added before
    // GameScene::Build, so the scene comes up with this display.
    object->addComponent<SettingsManager>(std::make_unique<FakeDisplay>(
        std::vector<ScreenResolution>{{1280, 720}, {1920, 1080}}, ScreenResolution{1100, 650}));
    GameScene::Build();
    // The old pointer belonged to the scene that was dropped.
    ui = UIManager::instance();
    StepFrames(1);
    Open();
    QComboBox* sizes = view().resolutionDropdown();
    EXPECT_EQ(sizes->count(), 2);
    // With no entry selected, the box shows its placeholder, which carries the real size.
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_EQ(sizes->placeholderText().toStdString(), "1100 x 650");
    // Chosen from the list: the window follows, and so does the caption.
    Pick(sizes, 1);
    EXPECT_EQ(SettingsManager::instance()->CurrentResolution().width, 1920);
    EXPECT_EQ(sizes->currentIndex(), 1);
    EXPECT_EQ(sizes->currentText().toStdString(), "1920 x 1080");
}

TEST_F(SettingsViewTest, TheCaptionFollowsTheGameWindowResizedByItsWindowManager) {
    Scene::resetCurrent();
    GameObject* object = Scene::current().createObject("SettingsManager");
    object->setSurvivesScreenChange(true);
    // A real display over the test canvas, so resizing the canvas is what the settings see.
    object->addComponent<SettingsManager>(std::make_unique<WindowDisplay>(&canvas()));
    GameScene::Build();
    ui = UIManager::instance();
    StepFrames(1);
    Open();
    QComboBox* sizes = view().resolutionDropdown();
    EXPECT_EQ(sizes->placeholderText().toStdString(), "1280 x 720");
    // Maximised on a desktop of 1600 by 900 under a title bar of 19, with the window shown.
    canvas().setFixedSize(1600, 881);
    // Delivers the resize events; no game frame is stepped, so the caption follows the window
    // directly.
    QApplication::processEvents();
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_EQ(sizes->placeholderText().toStdString(), "1600 x 881");
}

TEST_F(SettingsViewTest, TheAutoFillSwitchReachesAnOpenBookkeeperOnClose) {
    std::vector<Player*> party = StartPackagedParty({false});
    StepFrames(2);
    auto card = std::make_shared<Card>("кофе");
    card->category = CardCategory::Habit;
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(party.front()), card);
    step.bookItems.insert_or_assign(BalanceState::Expense, -500);
    // On before the bookkeeper opens, so its wizard is showing and the later switch has something
    // to turn off.
    SettingsManager::instance()->autoBalance = true;
    ui->ShowBookkeeper(step);
    StepSeconds(0.6);
    ASSERT_TRUE(ui->bookKeeper->isOn());
    EXPECT_TRUE(ui->bookKeeper->wizardShown);
    Open();
    QTest::mouseClick(view().autoBalanceToggle(), Qt::LeftButton);
    EXPECT_TRUE(SettingsManager::instance()->autoBalance) << "the switch applies only on close";
    QTest::mouseClick(view().root()->findChild<QPushButton*>("Close"), Qt::LeftButton);
    EXPECT_FALSE(SettingsManager::instance()->autoBalance);
    EXPECT_FALSE(ui->bookKeeper->wizardShown);
    // Reads the file back, since the value in memory alone wouldn't show that the close wrote it.
    const std::optional<SavedSettings> saved = StateFile::Read<SavedSettings>(SettingsFile());
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->autoBalance);
}

TEST_F(SettingsViewTest, ASaveOfTheSettingsThatCannotBeWrittenIsToldOnClose) {
    StartPackagedParty({false});
    StepFrames(2);
    // A folder where settings.dat goes: the new file cannot replace it.
    std::filesystem::remove(SettingsFile());
    std::filesystem::create_directory(SettingsFile());
    Open();
    QTest::mouseClick(view().root()->findChild<QPushButton*>("Close"), Qt::LeftButton);
    StepFrames(2);
    ASSERT_TRUE(ui->notificationView->isOn());
    // The expected text is built from the same kind of trouble, a file not written because a
    // folder is in the way, so the test holds in any language.
    EXPECT_EQ(ui->notificationView->text,
              FileProblemText::Text(
                  {SettingsFile(), FileRecord::Trouble::NotWritten, FileCause::Folder, FileRefusal::TooManyBytes, {}}));
    EXPECT_NE(ui->notificationView->text.find("settings.dat"), std::string::npos);
}

// The order of the rounds matters: the first confirms €, and the second types £ and cancels, so
// the button must still read €.
TEST_F(SettingsViewTest, TheCurrencyButtonComesBackHereByConfirmAndByCancel) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        Open();
        QTest::mouseClick(view().currencyButton(), Qt::LeftButton);
        EXPECT_FALSE(view().isOn());
        ASSERT_TRUE(ui->currencySetupView->isOn());
        StepSeconds(0.6);
        ui->currencySetupView->OnCurrencySymbolEntered(confirm ? "€" : "£");
        QTest::mouseClick(ui->currencySetupView->root()->findChild<QPushButton*>(confirm ? "Done" : "Cancel"),
                          Qt::LeftButton);
        // The settings are on as soon as the currency window closes, but their widgets are checked
        // only after the wait.
        EXPECT_TRUE(view().isOn());
        StepSeconds(0.6);
        EXPECT_TRUE(view().root()->isVisible());
        EXPECT_EQ(view().currencyButton()->text().toStdString(), "€");
        // Closes the window so the next round opens it afresh.
        view().SaveAndClose();
        StepSeconds(0.6);
    }
}

// One press closes one window. If the settings took the same Escape in that frame, they would
// close along with the currency window above them.
TEST_F(SettingsViewTest, TheEscapeThatClosesTheCurrencySetupLeavesTheSettingsOpen) {
    Open();
    QTest::mouseClick(view().currencyButton(), Qt::LeftButton);
    StepSeconds(0.6);
    Key(Qt::Key_Escape);
    StepFrames(1);
    EXPECT_FALSE(ui->currencySetupView->isOn());
    EXPECT_TRUE(view().isOn());
}

}  // namespace
