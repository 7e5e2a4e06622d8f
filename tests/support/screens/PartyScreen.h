#pragma once

#include "support/PackagedParty.h"
#include "support/screens/GameScreenSetup.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/DebugView.h"
#include "ui/UIManager.h"

#include <QCoreApplication>
#include <QSize>

#include <cstdint>
#include <memory>
#include <string>

// Frames at 40 a second for that long; then the events they posted (the layouts of what they
// showed).
inline void StepScreenSeconds(double seconds) {
    constexpr double kFrame = 1.0 / 40.0;
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
        Scene::current().step(kFrame);
    QCoreApplication::processEvents();
}

// The game screen of that size and language a second into a party of the first two packaged
// characters, a human and then an opponent, drawn from the seed; the testers' overlay off, as a
// player's build has it.
inline std::unique_ptr<GameScreen> MakePartyScreen(QSize size, const std::string& language, uint32_t seed) {
    auto screen = MakeGameScreen(size.width(), size.height(), language);
    StepScreenSeconds(1.0 / 40.0);
    UIManager::instance()->debugView->gameObject()->setActive(false);
    Random::Seed(seed);
    StartPackagedParty({false, true});
    StepScreenSeconds(1.0);
    return screen;
}
