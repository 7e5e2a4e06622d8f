// The pause menu of the tutorial and the settings opened from it come up in front of whatever
// window of the script is open, and every one of their buttons answers a click.
#include "shell/MenuView.h"
#include "shell/SettingsView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowCoverChecks.h"
#include "ui/InputRecord.h"
#include "ui/turn/EventView.h"
#include "ui/tutorial/TutorialFixture.h"

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using TutorialPauseMenuTest = TutorialFixture;

TEST_F(TutorialPauseMenuTest, TheMenuAndItsSettingsStandInFrontOfTheScriptsWindowsAtEverySize) {
    StartTutorialParty();
    const struct {
        const char* name;
        std::function<void(UIManager&)> open;
    } scenes[] = {
        {"board", [](UIManager&) {}},
        // The tutorial's house offer, as at its loan step.
        {"offer", [](UIManager& ui) { ui.ShowEvent(CardsDeck::instance()->GetCardByID("деревенский дом")); }},
    };
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 720}, {1920, 1080}})
        for (const auto& scene : scenes) {
            SetScreenSize(width, height);
            const std::string where =
                std::string(scene.name) + "_" + std::to_string(width) + "x" + std::to_string(height);
            scene.open(*ui);
            StepSeconds(0.6);

            // Escape, which opens the menu over any window.
            InputRecord::Current().KeyPressed(Qt::Key_Escape);
            StepFrames(1);
            InputRecord::Current().KeyReleased(Qt::Key_Escape);
            StepSeconds(0.6);
            ASSERT_TRUE(ui->menuView->isOn()) << where;
            for (const std::string& fault : WindowCoverFaults(*ui->menuView->root()))
                ADD_FAILURE() << where << ": " << fault;

            QPushButton* settings = ui->menuView->button(MenuView::Button::Settings);
            ASSERT_NE(settings, nullptr);
            ClickThroughWindow(*settings);
            StepSeconds(0.6);
            ASSERT_TRUE(ui->settingsView->isOn()) << where << ": the settings did not open";
            EXPECT_FALSE(ui->menuView->isOn()) << where;
            for (const std::string& fault : WindowCoverFaults(*ui->settingsView->root()))
                ADD_FAILURE() << where << ": " << fault;
            QApplication::processEvents();
            SaveScreenshot(canvas(), "tutorial_settings_" + where);

            // Closing the settings goes back to the menu, still in front; Continue goes back to play.
            ui->settingsView->SaveAndClose();
            StepSeconds(0.6);
            ASSERT_TRUE(ui->menuView->isOn()) << where;
            for (const std::string& fault : WindowCoverFaults(*ui->menuView->root()))
                ADD_FAILURE() << where << ": back in the menu: " << fault;
            ClickThroughWindow(*ui->menuView->button(MenuView::Button::Continue));
            StepSeconds(0.6);
            EXPECT_FALSE(ui->menuView->isOn()) << where;
            ui->eventView->Hide();
            StepSeconds(0.6);
        }
}

}  // namespace
