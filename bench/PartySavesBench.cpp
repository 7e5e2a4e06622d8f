// savedGames.dat as the game writes it after real play: ten seeded parties of four computer
// opponents, each played headless on the packaged data and saved late, while all four seats still
// play (the largest saves a party makes), as a turn is handed over. The whole write
// (atomic replace with its flushes to disk) and the read through the file, of those ten games and
// of the same file grown to 30 and 100 games (the ten again, read back from the file so that no
// game shares an object with another). And the autosave a live party makes on its frame's thread,
// into that file of ten games: the snapshot and the whole write (the file is read again only when
// the list may not be what it holds: here once, at the first autosave).
#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "BenchFolder.h"
#include "KeptReads.h"

#include <QGuiApplication>

#include "PartyRun.h"
#include "engine/AtomicFileWriter.h"
#include "game/GameManager.h"
#include "saves/SaveLoad.h"
#include "saves/SaveStateRecords.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kParties = 10;
// Turns between the snapshots taken while a party plays; the last one with four seats is kept.
constexpr int64_t kTurnsBetweenSnapshots = 20;

SavedGame LateSnapshot(uint32_t seed) {
    PartyRun run(seed, std::string(), false);
    SavedGame kept;
    if (!run.Start())
        return kept;
    int64_t nextSnapshot = kTurnsBetweenSnapshots;
    while (run.Step()) {
        const GameManager* game = GameManager::instance();
        if (!game || game->players.size() < static_cast<std::size_t>(PartyRun::kSeats))
            break;
        if (run.turns() >= nextSnapshot) {
            kept = SavedGame::Snapshot();
            nextSnapshot = run.turns() + kTurnsBetweenSnapshots;
        }
    }
    return kept;
}

std::filesystem::path BenchFile() {
    return BenchFolder("lifegame-party-saves-bench") / "savedGames.dat";
}

const std::vector<SavedGame>& TenPartySaves() {
    static const std::vector<SavedGame> saves = [] {
        EnsureBenchApplication<QGuiApplication>();
        std::vector<SavedGame> made;
        for (uint32_t seed = 1; seed <= kParties; ++seed) {
            made.push_back(LateSnapshot(seed));
            made.back().isAuto = seed == 1;
        }
        return made;
    }();
    return saves;
}

// The ten games, then copies of them read back from their file, up to the count.
const std::vector<SavedGame>& PartySaves(std::size_t count) {
    static std::map<std::size_t, std::vector<SavedGame>> made;
    std::vector<SavedGame>& saves = made[count];
    if (!saves.empty())
        return saves;
    const std::string bytes = *StateFile::EncodeToBytes(TenPartySaves());
    while (saves.size() < count) {
        std::vector<SavedGame> copy = *StateFile::DecodeFromBytes<std::vector<SavedGame>>(bytes);
        for (SavedGame& save : copy) {
            if (saves.size() == count)
                break;
            save.isAuto = saves.empty();
            save.gameId += "-" + std::to_string(saves.size());
            saves.push_back(std::move(save));
        }
    }
    return saves;
}

void Report(benchmark::State& state, const std::vector<SavedGame>& saves) {
    for (const SavedGame& save : saves)
        if (save.players.size() != static_cast<std::size_t>(PartyRun::kSeats))
            state.SkipWithError("a party ended before its first snapshot");
    const std::size_t bytes = StateFile::EncodeToBytes(saves)->size();
    state.counters["games"] = static_cast<double>(saves.size());
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

}  // namespace

static void PartySavesWriteFile(benchmark::State& state) {
    const std::vector<SavedGame>& saves = PartySaves(static_cast<std::size_t>(state.range(0)));
    const std::filesystem::path path = BenchFile();
    for (auto _ : state)
        if (!StateFile::Write(path, saves))
            state.SkipWithError("the file was not written");
    Report(state, saves);
}
BENCHMARK(PartySavesWriteFile)->ArgName("games")->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// The disk's share of a write: the same bytes, encoded before, written whole with the flushes and
// the rename, the floor under any save of them.
static void PartySavesDiskWrite(benchmark::State& state) {
    const std::vector<SavedGame>& saves = PartySaves(static_cast<std::size_t>(state.range(0)));
    const std::string bytes = *StateFile::EncodeToBytes(saves);
    const std::filesystem::path path = BenchFile();
    for (auto _ : state)
        if (!AtomicFileWriter::Write(path, bytes))
            state.SkipWithError("the file was not written");
    Report(state, saves);
}
BENCHMARK(PartySavesDiskWrite)->ArgName("games")->Arg(10)->Unit(benchmark::kMillisecond);

static void PartySavesReadFile(benchmark::State& state) {
    const std::vector<SavedGame>& saves = PartySaves(static_cast<std::size_t>(state.range(0)));
    const std::filesystem::path path = BenchFile();
    StateFile::Write(path, saves);
    TimeKeptReads(state, [&] { return StateFile::Read<std::vector<SavedGame>>(path); });
    Report(state, saves);
}
BENCHMARK(PartySavesReadFile)->ArgName("games")->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

static void PartySavesEncode(benchmark::State& state) {
    const std::vector<SavedGame>& saves = PartySaves(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(StateFile::EncodeToBytes(saves));
    Report(state, saves);
}
BENCHMARK(PartySavesEncode)->ArgName("games")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

static void PartySavesDecode(benchmark::State& state) {
    const std::vector<SavedGame>& saves = PartySaves(static_cast<std::size_t>(state.range(0)));
    const std::string bytes = *StateFile::EncodeToBytes(saves);
    TimeKeptReads(state, [&] { return StateFile::DecodeFromBytes<std::vector<SavedGame>>(bytes); });
    Report(state, saves);
}
BENCHMARK(PartySavesDecode)->ArgName("games")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A party of four opponents played to its twentieth turn, saving over a savedGames.dat of the ten
// games in the party's own data folder.
static void PartySavesAutosave(benchmark::State& state) {
    const std::vector<SavedGame>& saves = PartySaves(kParties);
    const std::filesystem::path folder = BenchFolder("lifegame-party-autosave-bench");
    setenv("LIFEGAME_DATA_DIR", folder.c_str(), 1);
    PartyRun run(1, std::string(), false);
    bool playing = run.Start();
    while (playing && run.turns() < kTurnsBetweenSnapshots)
        playing = run.Step();
    const GameManager* game = GameManager::instance();
    if (!playing || !game || game->players.size() != static_cast<std::size_t>(PartyRun::kSeats)) {
        state.SkipWithError("the party ended before its twentieth turn");
        return;
    }
    if (!StateFile::Write(SaveLoad::savesPath(), saves)) {
        state.SkipWithError("the file was not written");
        return;
    }
    for (auto _ : state)
        if (!SaveLoad::Autosave())
            state.SkipWithError("the autosave failed");
    Report(state, SaveLoad::savedGames);
}
BENCHMARK(PartySavesAutosave)->Unit(benchmark::kMillisecond)->Repetitions(5);
