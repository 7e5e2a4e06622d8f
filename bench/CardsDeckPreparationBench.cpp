#include <benchmark/benchmark.h>

#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/CardDraws.h"
#include "player/Player.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <string>

namespace {

constexpr int kCards = 1500;
constexpr double kFrame = 0.025;

// Stands for the cell event that owns the preparation.
class CellEvent : public Component {};

// A party of one human on a database whose Routine category holds 1,500 cards: the packaged cards
// of every category, again and again, so the conditions tested are the game's own.
struct Party {
    QTemporaryDir dataFolder;
    CardsDeck* deck = nullptr;
    CellEvent* cell = nullptr;
    Player* player = nullptr;

    Party() {
        qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
        qputenv("LIFEGAME_DATA_DIR", dataFolder.path().toUtf8());
        Debug::SetEchoToStderr(false);
        Scene::resetCurrent();
        GameObject* managers = Scene::current().createObject("Managers");
        managers->addComponent<SettingsManager>();
        GameManager* game = managers->addComponent<GameManager>();
        deck = managers->addComponent<CardsDeck>();
        // The deck holds only the scaled cards: disabled, it never loads the files itself.
        deck->setEnabled(false);
        int added = 0;
        for (int round = 0; added < kCards; ++round) {
            for (const std::string& path : Resources::TextPathsIn(CardsDeck::kCardsFolder)) {
                const std::optional<std::string> text = Resources::LoadText(path);
                const JsonParseResult parsed = JsonReader::Parse(Helpers::RemoveComments(text.value_or("")));
                if (!parsed.ok() || !parsed.value->isObject())
                    continue;
                for (const auto& [category, cards] : parsed.value->members())
                    for (const auto& [id, card] : cards.members())
                        if (id != "comment" && added < kCards) {
                            deck->ParseCard(std::string(id) + " " + std::to_string(round), card, CardCategory::Routine);
                            ++added;
                        }
            }
        }
        cell = Scene::current().createObject("Cell")->addComponent<CellEvent>();
        player = Scene::current().createObject("Token")->addComponent<Player>();
        game->players.push_back(player);
        game->SeatAsCurrent(player);
        Scene::current().step(kFrame);
    }
    ~Party() { Scene::resetCurrent(); }
};

// One whole preparation: the frames it takes and the time of all of them.
void AllowedDeckProcessFullPass(benchmark::State& state) {
    Party party;
    int frames = 0;
    for (auto _ : state) {
        party.cell->startTask(CardDraws(*party.deck).GetAllowedDeckProcess(CardCategory::Routine, party.player));
        frames = 0;
        while (!party.player->cardPerTurn) {
            Scene::current().step(kFrame);
            ++frames;
        }
        benchmark::DoNotOptimize(party.player->cardPerTurn->size());
    }
    state.counters["cards"] = static_cast<double>(party.deck->GetDeck(CardCategory::Routine).size());
    state.counters["allowed"] = static_cast<double>(party.player->cardPerTurn->size());
    state.counters["framesPerPass"] = frames;
}
BENCHMARK(AllowedDeckProcessFullPass)->Unit(benchmark::kMicrosecond);

// One frame's slice: the first hundred cards, which the task examines as it starts.
void AllowedDeckProcessSlice(benchmark::State& state) {
    Party party;
    for (auto _ : state) {
        party.cell->startTask(CardDraws(*party.deck).GetAllowedDeckProcess(CardCategory::Routine, party.player));
        state.PauseTiming();
        while (!party.player->cardPerTurn)
            Scene::current().step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(AllowedDeckProcessSlice)->Unit(benchmark::kMicrosecond);

}  // namespace
