/*
 * Checks the log window's size presets, its fading and its link to the log text. The log manager
 * holds the text and the view shows it, both as components of one object. Pressing the size button
 * moves a preset index that is kept in the shared settings, from which the next Show starts.
 */
#include "ui/LogView.h"

#include "config/GameSettingsManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "player/LogManager.h"
#include "ui/FadeInOut.h"
#include "ui/LogPanel.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QWidget>

namespace {

class LogViewTest : public testing::Test {
protected:
    // The manager is added before the view, so the log exists when the view starts.
    void SetUp() override {
        GameObject* object = Scene::current().createObject("Log");
        gameLog = object->addComponent<LogManager>();
        log = object->addComponent<LogView>();
    }

    LogManager* gameLog = nullptr;
    LogView* log = nullptr;
};

TEST_F(LogViewTest, TheSizeButtonCyclesThePresetsAndStoresTheIndex) {
    // The settings outlive a single test, so the starting index is set explicitly.
    GameSettings::GameSettingsManager::Settings().LogViewState = 1;
    log->Show();
    EXPECT_EQ(log->currentIndexSizes(), 1);
    EXPECT_TRUE(log->isOn());
    std::vector<int32_t> stored;
    for (int press = 0; press < 3; ++press) {
        log->Minimize();
        stored.push_back(GameSettings::GameSettingsManager::Settings().LogViewState);
    }
    // Starting at 1 with three presets, the presses give 2, then 0 by wrapping, then 1 again.
    EXPECT_EQ(stored, (std::vector<int32_t>{2, 0, 1}));
    // The next Show opens at the stored preset.
    log->Hide();
    EXPECT_FALSE(log->isOn());
    log->Show();
    EXPECT_EQ(log->currentIndexSizes(), 1);
}

TEST_F(LogViewTest, AStoredPresetOutsideThePresetsIsTakenAsTheFirst) {
    // One value just below the range, one just above it and one far off.
    for (int32_t bad : {-1, 3, 1000}) {
        GameSettings::GameSettingsManager::Settings().LogViewState = bad;
        Debug::Capture capture;
        log->Show();
        EXPECT_EQ(log->currentIndexSizes(), 0) << bad;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "is not one of the 3; the first is taken")) << bad;
        // The press counts on from the corrected index 0, so 1 is stored whatever the bad value
        // was.
        log->Minimize();
        EXPECT_EQ(GameSettings::GameSettingsManager::Settings().LogViewState, 1) << bad;
    }
}

TEST_F(LogViewTest, ThePanelFadesOutWhileTheLogStaysWritable) {
    gameLog->Message("first");
    log->Show();
    // Forty frames of 1/40 make one second, long enough for the fade to finish.
    for (int frame = 0; frame < 40; ++frame)
        Scene::current().step(1.0 / 40);
    EXPECT_FLOAT_EQ(log->fader()->alpha(), 1);
    log->Hide();
    for (int frame = 0; frame < 40; ++frame)
        Scene::current().step(1.0 / 40);
    EXPECT_FALSE(log->fader()->gameObject()->isActive());
    // Hiding the view switches off the fader's object, not the manager, so messages still arrive.
    EXPECT_EQ(LogManager::instance(), gameLog);
    gameLog->Message("second");
    EXPECT_NE(gameLog->text().find("second"), std::string::npos);
}

TEST(LogViewPanelTest, ThePanelShowsTheLogAsItIsWrittenAndCleared) {
    QWidget canvas;
    canvas.resize(1280, 720);
    // The canvas has to be set before the view is added, since the panel is expected right after
    // that.
    UIManager::SetCanvas(&canvas);
    GameObject* object = Scene::current().createObject("Log");
    LogManager* gameLog = object->addComponent<LogManager>();
    // Written before the view exists, so the panel must pick up earlier text and not just new
    // messages.
    gameLog->Message("before the panel");
    LogView* log = object->addComponent<LogView>();
    ASSERT_NE(log->panel(), nullptr);
    EXPECT_TRUE(log->panel()->text()->text().contains("before the panel"));
    gameLog->Message("while it shows");
    EXPECT_TRUE(log->panel()->text()->text().contains("while it shows"));
    gameLog->Clear();
    EXPECT_FALSE(log->panel()->text()->text().contains("while it shows"));
    // The scene goes first, while the local canvas is alive. The pointer is then cleared, as it
    // would dangle after the test returns.
    Scene::resetCurrent();
    UIManager::SetCanvas(nullptr);
}

}  // namespace
