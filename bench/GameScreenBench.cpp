#include "BenchGameScreen.h"
#include "ui/ScreenProcessState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "cards/CardsDeck.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"

#include <memory>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 40.0;

// A frame of the game screen at 1280 by 720 with four tokens: the scene's frame (the board view
// follows it) and the paint of the whole screen. With the argument 0 four humans wait for the
// dice, so the screen stands still; with 1 four opponents play, so tokens walk and the view glides.
void GameScreenFrame(benchmark::State& state) {
    EnsureBenchApplication<QApplication>();
    ScreenProcessState::ResetAll(1);
    const bool opponents = state.range(0) != 0;
    const std::unique_ptr<GameScreen> screen = BuildBenchGameScreen(kFrame);
    GameManager* game = GameManager::instance();
    const CardsDeck* deck = CardsDeck::instance();
    std::vector<Player*> party;
    for (std::size_t i = 0; i < 4 && !deck->characterCards.empty(); ++i) {
        Player* player = game->GetInstantiatedPlayer();
        const std::size_t character = i % deck->characterCards.size();
        player->SetupFromCharacterCard(deck->characterCards[character], static_cast<int32_t>(character));
        player->isBot = opponents;
        party.push_back(player);
    }
    game->SetupParty(party, nullptr);
    Scene::current().step(kFrame);

    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Scene::current().step(kFrame);
        screen->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        if (game->state == GameState::NoGame)
            state.SkipWithError("the party ended");
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Scene::resetCurrent();
}
BENCHMARK(GameScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
