#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include "PartyRun.h"
#include "engine/Component.h"
#include "engine/Scene.h"

#include <memory>

namespace {

// A party that is always playing: a new seed when the one before has ended.
class EndlessParty {
public:
    explicit EndlessParty(bool audit) : audit_(audit) {}

    PartyRun& run() {
        if (!run_ || run_->ended()) {
            run_.reset();
            run_ = std::make_unique<PartyRun>(seed_++, std::string(), audit_);
            run_->Start();
        }
        return *run_;
    }

private:
    bool audit_;
    uint32_t seed_ = 1;
    std::unique_ptr<PartyRun> run_;
};

// One frame of a party of four opponents: the queue pump and everything else a frame runs; with
// the argument set, the party audit's checks after it too.
void PartyFrame(benchmark::State& state) {
    EnsureBenchApplication<QGuiApplication>();
    EndlessParty party(state.range(0) != 0);
    party.run();
    for (auto _ : state)
        party.run().Step();
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["components"] = static_cast<double>(Scene::current().findAll<Component>().size());
}
// The same frames with and without the audit: a party's frames differ in cost from phase to phase.
BENCHMARK(PartyFrame)->ArgName("audit")->Arg(0)->Arg(1)->Iterations(200000);

// Whole turns, frame by frame at 40 frames a second of game time, so every wait of a turn (the
// moves, the hand-over) is served in game time and none is skipped.
void PartyTurn(benchmark::State& state) {
    EnsureBenchApplication<QGuiApplication>();
    EndlessParty party(state.range(0) != 0);
    int64_t frames = 0;
    for (auto _ : state) {
        PartyRun* run = &party.run();
        const int64_t turns = run->turns();
        while (!run->ended() && run->turns() == turns) {
            run->Step();
            ++frames;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(PartyTurn)->ArgName("audit")->Arg(0)->Arg(1)->Iterations(3000);

// Whole parties of four opponents, seed after seed; the game time they took at 40 frames a second
// against the wall time is how much faster than real time the machine plays them.
void WholeParty(benchmark::State& state) {
    EnsureBenchApplication<QGuiApplication>();
    uint32_t seed = 1;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        PartyRun run(seed++, std::string(), state.range(0) != 0);
        run.Start();
        while (run.Step()) {
        }
        gameSeconds += static_cast<double>(run.frames()) * PartyRun::kFrame;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["parties/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeParty)->ArgName("audit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
