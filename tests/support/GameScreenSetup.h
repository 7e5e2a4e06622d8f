#pragma once

#include "config/FakeDisplay.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/board/GameScreen.h"

#include <cstdint>
#include <memory>

// The game window as the app shows it before its loader has built the game screen, at a window
// size of the test's, shown under offscreen Qt, with the settings service in front of it.
inline std::unique_ptr<GameScreen> MakeUnbuiltGameScreen(int32_t width, int32_t height) {
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>(
        std::make_unique<FakeDisplay>(std::vector<ScreenResolution>{{width, height}}, ScreenResolution{width, height}));
    auto screen = std::make_unique<GameScreen>();
    screen->resize(width, height);
    screen->show();
    return screen;
}

// The same with the game scene built. Tests reset the scene before they let the screen go: the
// scene's windows live on its layer.
inline std::unique_ptr<GameScreen> MakeGameScreen(int32_t width, int32_t height) {
    auto screen = MakeUnbuiltGameScreen(width, height);
    screen->Build();
    return screen;
}
