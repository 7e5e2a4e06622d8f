#include "BenchApplication.h"
#include "ui/ScreenProcessState.h"

#include <benchmark/benchmark.h>

#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/AppStart.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace {

constexpr double kFrame = 1.0 / 40.0;

// The app's start as main() makes it, from the settings and the sound to the title menu on
// screen: the loader's frame, the game screen's build, the card database and the first frames,
// with the frames stepped back to back (no waiting for the frame timer).
void StartToTitleMenu(benchmark::State& state) {
    EnsureBenchApplication<QApplication>();
    for (auto _ : state) {
        ScreenProcessState::ResetAll(1);
        GameObject* settings = Scene::current().createObject("SettingsManager");
        settings->setSurvivesScreenChange(true);
        settings->addComponent<SettingsManager>(std::make_unique<BenchDisplay>());
        GameObject* sound = Scene::current().createObject("SoundManager");
        sound->setSurvivesScreenChange(true);
        sound->addComponent<SoundManager>();
        auto screen = std::make_unique<GameScreen>();
        screen->resize(1280, 720);
        screen->show();
        AppStart::OpenLoader(*screen);
        int frames = 0;
        while (!(UIManager::instance() && UIManager::instance()->MenuIsOn()) && frames < 200) {
            QCoreApplication::processEvents();
            Scene::current().step(kFrame);
            ++frames;
        }
        if (frames >= 200)
            state.SkipWithError("the title menu never showed");
        state.counters["frames"] = frames;
        state.PauseTiming();
        Scene::resetCurrent();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToTitleMenu)->Unit(benchmark::kMillisecond);

}  // namespace
