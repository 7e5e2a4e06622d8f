#include <benchmark/benchmark.h>

#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/GameManager.h"

#include <QTemporaryDir>
#include <QtGlobal>

namespace {

// The whole load of the first run: every card file of the packaged database, then the
// characters, in a scene with the managers the load reads.
void LoadWholeDatabase(benchmark::State& state) {
    qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
    const QTemporaryDir dataFolder;
    qputenv("LIFEGAME_DATA_DIR", dataFolder.path().toUtf8());
    Debug::SetEchoToStderr(false);
    Scene::resetCurrent();
    GameObject* managers = Scene::current().createObject("Managers");
    managers->addComponent<SettingsManager>();
    managers->addComponent<GameManager>();
    CardsDeck* deck = managers->addComponent<CardsDeck>();
    std::size_t cards = 0;
    for (auto _ : state) {
        deck->LoadDatabase();
        cards = 0;
        for (std::size_t i = 0; i < kCardCategoryCount; ++i)
            cards += deck->GetDeck(static_cast<CardCategory>(i)).size();
        benchmark::DoNotOptimize(cards);
    }
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["characters"] = static_cast<double>(deck->characterCards.size());
    Scene::resetCurrent();
}
BENCHMARK(LoadWholeDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
