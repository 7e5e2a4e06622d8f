// savedGames.dat at its largest with the game's own records: ten saved games of four players, each
// holding a hundred cards copied from a database of distinct cards (copies share their texts with
// the database, as in play). Encode and decode in memory, and the whole write (atomic replace with
// its flushes to disk) and read through the file.
#include <benchmark/benchmark.h>

#include "../tests/saves/SavedGameSamples.h"
#include "BenchFolder.h"
#include "KeptReads.h"

#include <filesystem>

namespace {

const std::vector<SavedGame>& TenSavedGames() {
    static const std::vector<SavedGame> saves = MakeSavedGames(10, 4, 100);
    return saves;
}

const std::string& Bytes() {
    static const std::string bytes = *StateFile::EncodeToBytes(TenSavedGames());
    return bytes;
}

void Report(benchmark::State& state) {
    state.counters["file_bytes"] = static_cast<double>(Bytes().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes().size()));
}

std::filesystem::path BenchFile() {
    return BenchFolder("lifegame-saves-bench") / "savedGames.dat";
}

}  // namespace

static void SavedGamesEncode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(StateFile::EncodeToBytes(TenSavedGames()));
    Report(state);
}
BENCHMARK(SavedGamesEncode)->Unit(benchmark::kMillisecond);

static void SavedGamesDecode(benchmark::State& state) {
    TimeKeptReads(state, [] { return StateFile::DecodeFromBytes<std::vector<SavedGame>>(Bytes()); });
    Report(state);
}
BENCHMARK(SavedGamesDecode)->Unit(benchmark::kMillisecond);

static void SavedGamesWriteFile(benchmark::State& state) {
    const std::filesystem::path path = BenchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(StateFile::Write(path, TenSavedGames()));
    Report(state);
}
BENCHMARK(SavedGamesWriteFile)->Unit(benchmark::kMillisecond);

static void SavedGamesReadFile(benchmark::State& state) {
    const std::filesystem::path path = BenchFile();
    StateFile::Write(path, TenSavedGames());
    TimeKeptReads(state, [&] { return StateFile::Read<std::vector<SavedGame>>(path); });
    Report(state);
}
BENCHMARK(SavedGamesReadFile)->Unit(benchmark::kMillisecond);
