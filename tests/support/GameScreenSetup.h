#pragma once

#include "config/FakeDisplay.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "saves/GameSettingsManager.h"
#include "ui/board/GameScreen.h"

#include <cstdint>
#include <memory>

// The game screen as the app opens it, at a window size of the test's, shown under offscreen Qt,
// with the settings service in front of it and the game scene built. Tests reset the scene before
// they let the screen go: the scene's windows live on its layer.
inline std::unique_ptr<GameScreen> MakeGameScreen(int32_t width, int32_t height) {
    // A profile that has been through the tutorial: the screen's tutorial stays off.
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>(
        std::make_unique<FakeDisplay>(std::vector<ScreenResolution>{{width, height}}, ScreenResolution{width, height}));
    auto screen = std::make_unique<GameScreen>();
    screen->resize(width, height);
    screen->show();
    screen->Build();
    return screen;
}
