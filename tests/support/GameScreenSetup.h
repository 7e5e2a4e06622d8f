#pragma once

#include "config/FakeDisplay.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/board/GameScreen.h"

#include <cstdint>
#include <memory>
#include <string>

// The game screen as the app opens it, at a window size of the test's, shown under offscreen Qt,
// with the settings service in front of it and the game scene built, its windows made in the
// language given (none: the device's). Tests reset the scene before they let the screen go: the
// scene's windows live on its layer.
inline std::unique_ptr<GameScreen> MakeGameScreen(int32_t width, int32_t height, const std::string& language = "") {
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>(
        std::make_unique<FakeDisplay>(std::vector<ScreenResolution>{{width, height}}, ScreenResolution{width, height}));
    if (!language.empty())
        settings->getComponent<SettingsManager>()->SetLanguage(language);
    auto screen = std::make_unique<GameScreen>();
    screen->resize(width, height);
    screen->show();
    screen->Build();
    return screen;
}
