#pragma once

#include "config/FakeDisplay.h"
#include "config/GameSettingsManager.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/WindowDisplay.h"
#include "ui/board/GameScreen.h"

#include <QRect>

#include <cstdint>
#include <memory>
#include <string>

// The settings service in front of the game window, in the language given (none: the device's).
// The settings switch sizes on a display of that one size, or on the game window itself as the
// app's do.
inline void AddSettingsService(GameScreen& screen, int32_t width, int32_t height, const std::string& language,
                               bool onWindowDisplay) {
    // A profile that has been through the tutorial: the screen's tutorial stays off.
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = false;
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    std::unique_ptr<GameDisplay> display;
    if (onWindowDisplay)
        display = std::make_unique<WindowDisplay>(&screen);
    else
        display = std::make_unique<FakeDisplay>(std::vector<ScreenResolution>{{width, height}},
                                                ScreenResolution{width, height});
    settings->addComponent<SettingsManager>(std::move(display));
    if (!language.empty())
        settings->getComponent<SettingsManager>()->SetLanguage(language);
}

// The game window as the app shows it before its loader has built the game screen, at a window
// size of the test's, shown under offscreen Qt, with the settings service in front of it.
inline std::unique_ptr<GameScreen> MakeUnbuiltGameScreen(int32_t width, int32_t height,
                                                         const std::string& language = "",
                                                         bool onWindowDisplay = false) {
    auto screen = std::make_unique<GameScreen>();
    screen->resize(width, height);
    screen->show();
    AddSettingsService(*screen, width, height, language, onWindowDisplay);
    return screen;
}

// The game screen built as the app opens its window on a screen of that area, all of it free, the
// settings switching sizes on the window itself.
inline std::unique_ptr<GameScreen> MakeOpenedGameScreen(const QRect& screenArea, const std::string& language) {
    auto screen = std::make_unique<GameScreen>();
    WindowDisplay::OpenWindow(*screen, screenArea, screenArea);
    AddSettingsService(*screen, screen->width(), screen->height(), language, true);
    screen->Build();
    return screen;
}

// The same with the game scene built, its windows made in that language. Tests reset the scene
// before they let the screen go: the scene's windows live on its layer.
inline std::unique_ptr<GameScreen> MakeGameScreen(int32_t width, int32_t height, const std::string& language = "",
                                                  bool onWindowDisplay = false) {
    auto screen = MakeUnbuiltGameScreen(width, height, language, onWindowDisplay);
    screen->Build();
    return screen;
}
