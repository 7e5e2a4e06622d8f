// Writing and reading savedGames.dat at its largest in the codec's test records: ten saved games of
// four players, each holding a hundred cards, in memory and through the file (atomic replace with
// its flushes to disk). bench_SavedGamesBench does the same with the game's own records.
#include <benchmark/benchmark.h>

#include "../tests/utils/statefile/StateTestSamples.h"
#include "KeptReads.h"

#include "utils/statefile/StateFile.h"

#include <filesystem>

namespace {

const std::vector<TestSavedGame>& TenSavedGames() {
    static const std::vector<TestSavedGame> saves = MakeTestSavedGames(10, 4, 100);
    return saves;
}

const std::string& TenSavedGamesBytes() {
    static const std::string bytes = *StateFile::EncodeToBytes(TenSavedGames());
    return bytes;
}

void ReportSize(benchmark::State& state) {
    state.counters["file_bytes"] = static_cast<double>(TenSavedGamesBytes().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TenSavedGamesBytes().size()));
}

std::filesystem::path BenchFile() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "lifegame-statefile-bench";
    std::filesystem::create_directories(folder);
    return folder / "savedGames.dat";
}

}  // namespace

static void StateFileEncodeTenSavedGames(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(StateFile::EncodeToBytes(TenSavedGames()));
    ReportSize(state);
}
BENCHMARK(StateFileEncodeTenSavedGames)->Unit(benchmark::kMillisecond);

static void StateFileDecodeTenSavedGames(benchmark::State& state) {
    TimeKeptReads(state, [] { return StateFile::DecodeFromBytes<std::vector<TestSavedGame>>(TenSavedGamesBytes()); });
    ReportSize(state);
}
BENCHMARK(StateFileDecodeTenSavedGames)->Unit(benchmark::kMillisecond);

static void StateFileWriteTenSavedGames(benchmark::State& state) {
    std::filesystem::path path = BenchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(StateFile::Write(path, TenSavedGames()));
    ReportSize(state);
}
BENCHMARK(StateFileWriteTenSavedGames)->Unit(benchmark::kMillisecond);

static void StateFileReadTenSavedGames(benchmark::State& state) {
    std::filesystem::path path = BenchFile();
    StateFile::Write(path, TenSavedGames());
    TimeKeptReads(state, [&] { return StateFile::Read<std::vector<TestSavedGame>>(path); });
    ReportSize(state);
}
BENCHMARK(StateFileReadTenSavedGames)->Unit(benchmark::kMillisecond);

// What the disk alone takes for the same bytes: the atomic replace of an encoded file (write,
// flush, rename, flush of the folder) with no encoding. The write above costs this plus the encoding.
static void StateFileReplaceOfTheEncodedBytes(benchmark::State& state) {
    std::filesystem::path path = BenchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(AtomicFileWriter::Write(path, TenSavedGamesBytes()));
    ReportSize(state);
}
BENCHMARK(StateFileReplaceOfTheEncodedBytes)->Unit(benchmark::kMillisecond);
