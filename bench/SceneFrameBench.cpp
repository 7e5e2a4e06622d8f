#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace {

// A component that does a little work in each callback, like a board cell fading its light.
class Ticker : public Component {
public:
    float light = 0.0f;
    int fixedSteps = 0;

    Task pulse() {
        for (;;) {
            light = 1.0f - light;
            co_await nextFrame();
        }
    }

protected:
    void OnFixedStep() override { ++fixedSteps; }
    void OnUpdate() override { light += scene().clock().deltaTime() * 0.5f; }
};

// A scene of N components, one per object, stepped at 40 frames a second; with the second
// argument set every component also runs a frame-by-frame task.
void SceneFrame(benchmark::State& state) {
    Scene::resetCurrent();
    Scene& scene = Scene::current();
    const auto count = state.range(0);
    const bool withTasks = state.range(1) != 0;
    for (int64_t i = 0; i < count; ++i) {
        auto* ticker = scene.createObject("cell")->addComponent<Ticker>();
        if (withTasks)
            ticker->startTask(ticker->pulse());
    }
    scene.step(0.0);
    for (auto _ : state)
        scene.step(1.0 / 40.0);
    state.SetItemsProcessed(state.iterations() * count);
    Scene::resetCurrent();
}
BENCHMARK(SceneFrame)->Args({1000, 0})->Args({1000, 1});

}  // namespace
