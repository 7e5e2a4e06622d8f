#pragma once

#include "BenchApplication.h"

#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "ui/board/GameScreen.h"

#include <memory>

// The game screen at 1280 by 720 on the bench's display, built with its scene and stepped one
// frame, with the store-update offer off: the screen as the program shows it before a party.
inline std::unique_ptr<GameScreen> BuildBenchGameScreen(double frame) {
    Prefs::SetInt("NeedGameUpdate", 0);
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>(std::make_unique<BenchDisplay>());
    auto screen = std::make_unique<GameScreen>();
    screen->resize(1280, 720);
    screen->show();
    screen->Build();
    Scene::current().step(frame);
    return screen;
}
