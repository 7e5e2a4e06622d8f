#include <benchmark/benchmark.h>

#include "LoadScene.h"
#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "support/LargeCardDatabase.h"

#include <rapidjson/document.h>

#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Our load of the card database, side by side with the least any load must do: list the same
// folder, read the same files and parse them with RapidJSON (comments and trailing commas
// allowed, as our files have them). The packaged data, and the same scaled to 1,500 cards.
namespace {

constexpr std::size_t kLargeCardCount = 1500;

// The resources folder of the scaled database, written once for the process.
const std::filesystem::path& LargeDatabase() {
    static QTemporaryDir folder;
    static const bool written = [] {
        LargeCardDatabase::Write(LIFEGAME_SOURCE_DATA_DIR, folder.path().toStdString(), kLargeCardCount);
        return true;
    }();
    static const std::filesystem::path path = (static_cast<void>(written), folder.path().toStdString());
    return path;
}

std::filesystem::path PackagedData() {
    return LIFEGAME_SOURCE_DATA_DIR;
}

// A scene with the managers the load reads; the text table is read once, as at a start.
class DeckScene {
public:
    explicit DeckScene(const std::filesystem::path& resources) : scene_(resources) {
        GameObject* managers = Scene::current().createObject("Managers");
        managers->addComponent<SettingsManager>();
        managers->addComponent<GameManager>();
        deck = managers->addComponent<CardsDeck>();
    }

    CardsDeck* deck = nullptr;

private:
    LoadScene scene_;
};

std::size_t CardCount(const CardsDeck& deck) {
    std::size_t cards = 0;
    for (std::size_t i = 0; i < kCardCategoryCount; ++i)
        cards += deck.GetDeck(static_cast<CardCategory>(i)).size();
    return cards;
}

// The load as at a start: into a new deck. Making the scene and dropping the loaded database are
// left out of the time, as the reference leaves out nothing of the kind.
void OurLoad(benchmark::State& state, const std::filesystem::path& resources) {
    std::size_t cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<DeckScene>(resources);
        state.ResumeTiming();
        scene->deck->LoadDatabase();
        benchmark::DoNotOptimize(scene->deck->characterCards.data());
        state.PauseTiming();
        cards = CardCount(*scene->deck);
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(cards);
}

// A load again over a loaded database, which drops the old cards as it starts.
void OurReload(benchmark::State& state, const std::filesystem::path& resources) {
    DeckScene scene(resources);
    scene.deck->LoadDatabase();
    for (auto _ : state) {
        scene.deck->LoadDatabase();
        benchmark::DoNotOptimize(scene.deck->characterCards.data());
    }
    state.counters["cards"] = static_cast<double>(CardCount(*scene.deck));
}

// The same files: every card file of the folder, then the characters.
std::vector<std::filesystem::path> DatabaseFiles(const std::filesystem::path& resources) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(resources / "Database" / "Cards"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    files.push_back(resources / "Database" / "characters.json");
    return files;
}

void RapidJsonReference(benchmark::State& state, const std::filesystem::path& resources) {
    std::size_t members = 0;
    for (auto _ : state) {
        members = 0;
        for (const std::filesystem::path& file : DatabaseFiles(resources)) {
            std::ifstream stream(file, std::ios::binary);
            std::string text(std::filesystem::file_size(file), '\0');
            stream.read(text.data(), static_cast<std::streamsize>(text.size()));
            rapidjson::Document document;
            document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.data(),
                                                                                                text.size());
            if (!document.HasParseError() && document.IsObject())
                members += document.MemberCount();
            benchmark::DoNotOptimize(document);
        }
    }
    state.counters["rootMembers"] = static_cast<double>(members);
}

}  // namespace

BENCHMARK_CAPTURE(OurLoad, packaged, PackagedData())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RapidJsonReference, packaged, PackagedData())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurLoad, cards1500, LargeDatabase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RapidJsonReference, cards1500, LargeDatabase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurReload, cards1500, LargeDatabase())->Unit(benchmark::kMillisecond);
