/*
 * Times how long the balance view takes to refresh one tab for a player with sixty cards, with and
 * without a canvas for the interface. Sheet builds the scene, the player and the cards, and
 * RefreshTab then repeats UpdateUI in the timed loop, so the set-up stays out of the measurement.
 * The current scene and the UI canvas are shared by the whole process, so Sheet's destructor
 * clears both before the next run.
 */
#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "ui/ScreenProcessState.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "config/SettingsManager.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/BalanceView.h"
#include "ui/PoolObjects.h"
#include "ui/UIManager.h"

#include <memory>
#include <string>

namespace {

// The sheet of a player holding 60 cards of every kind, with its row widgets when `faces` is set.
struct Sheet {
    explicit Sheet(bool faces) {
        EnsureBenchApplication<QApplication>();
        ScreenProcessState::ResetAll(1);
        if (faces) {
            // A QWidget can only be made once the QApplication above exists.
            canvas = std::make_unique<QWidget>();
            canvas->resize(1280, 720);
            UIManager::SetCanvas(canvas.get());
        }
        Scene& scene = Scene::current();
        scene.createObject("Settings")->addComponent<SettingsManager>();
        game = scene.createObject("Game")->addComponent<GameManager>();
        scene.createObject("PoolObjects")->addComponent<PoolObjects>();
        ui = scene.createObject("UI")->addComponent<UIManager>();
        player = scene.createObject("Player")->addComponent<Player>();
        game->players.push_back(player);
        game->SeatAsCurrent(player);
        const CardCategory kinds[] = {CardCategory::Work,          CardCategory::Habit,  CardCategory::BusinessSmall,
                                      CardCategory::RealtySmall,   CardCategory::Stock,  CardCategory::Loan,
                                      CardCategory::HighEducation, CardCategory::People, CardCategory::Family,
                                      CardCategory::Deposit};
        for (int index = 0; index < 60; ++index) {
            // Ten kinds over 60 indexes give six cards of each. An index and its remainder by ten
            // share parity, so a kind keeps one sign of income: Work is negative (-510 at index
            // 10), Habit positive (1011 at index 11).
            auto card = std::make_shared<Card>("карта" + std::to_string(index));
            card->category = kinds[index % 10];
            card->setIncome(index % 2 ? 1000 + index : -500 - index);
            card->time = index % 3 ? -10 : 5;
            card->setPrice(-10000 - index);
            card->stockCount = 3;
            player->decks[CategoryIndex(card->category)].Add(card);
        }
        // The pools fill a row a frame.
        for (int frame = 0; frame < 100; ++frame)
            scene.step(0.025);
        player->UpdateBalance();
    }
    ~Sheet() {
        // Members are destroyed after this body, so the canvas widget is still alive while the
        // scene goes.
        Scene::resetCurrent();
        UIManager::SetCanvas(nullptr);
    }

    std::unique_ptr<QWidget> canvas;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    Player* player = nullptr;
};

void RefreshTab(benchmark::State& state, bool faces) {
    Sheet sheet(faces);
    const auto tab = static_cast<BalanceState>(state.range(0));
    for (auto _ : state) {
        sheet.ui->balanceView->UpdateUI(tab);
        benchmark::DoNotOptimize(sheet.ui->balanceView->rows.data());
    }
    // Taken after the loop, so this is the row count the last refresh left.
    state.counters["rows"] = static_cast<double>(sheet.ui->balanceView->rows.size());
}

void BM_RefreshTabRowsOnly(benchmark::State& state) {
    RefreshTab(state, false);
}
void BM_RefreshTabWithRowWidgets(benchmark::State& state) {
    RefreshTab(state, true);
}

BENCHMARK(BM_RefreshTabRowsOnly)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshTabWithRowWidgets)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
