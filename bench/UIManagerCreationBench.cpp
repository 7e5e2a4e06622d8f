#include "BenchApplication.h"
#include "ui/ScreenProcessState.h"

#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/UIManager.h"

#include <QApplication>
#include <QPixmapCache>
#include <QWidget>

namespace {

// The window manager's creation on the packaged art, every window made with its face under a
// window layer of 1280 by 720. With the argument 1 the picture cache is emptied first, as at the
// app's start, so the three sprite folders and the avatars are loaded from their files; with 0
// they are in the cache already, which leaves the windows alone.
void UIManagerCreation(benchmark::State& state) {
    EnsureBenchApplication<QApplication>();
    QWidget layer;
    layer.resize(1280, 720);
    for (auto _ : state) {
        state.PauseTiming();
        ScreenProcessState::ResetAll(1);
        if (state.range(0) != 0)
            QPixmapCache::clear();
        UIManager::SetCanvas(&layer);
        state.ResumeTiming();
        UIManager* manager = Scene::current().createObject("UIManager")->addComponent<UIManager>();
        benchmark::DoNotOptimize(manager);
        state.PauseTiming();
        Scene::resetCurrent();
        UIManager::SetCanvas(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(UIManagerCreation)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
