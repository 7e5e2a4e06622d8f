// The program's start as a player meets it: the real program started in a process of its own
// (offscreen) until its title menu is painted with the card database loaded, against a bare Qt
// window's start to its first paint in the same run (the yardstick: no Qt program starts faster
// here), each timed from the
// start of the process (the program's own libraries loaded included) and, as the program says it,
// from main. Warm: the files are in the page cache from the run before. Cold: first the program,
// its libraries, its plugins and fonts and the packaged data are dropped from the page cache,
// except pages that another running process holds mapped (this benchmark links no Qt for that
// reason; on a shared machine other programs may keep the Qt libraries mapped).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = LIFEGAME_APP_PATH;
const fs::path kBareWindow = BARE_WINDOW_PATH;

struct Started {
    // From the spawn to the menu's line on the program's output.
    double wallMilliseconds = 0.0;
    // What the program says it took from main.
    double mainMilliseconds = 0.0;
};

// Runs the program with the given environment additions and its timing option; reads its output
// until the line that tells its first screen is on.
std::optional<Started> StartProgram(const fs::path& started, const std::vector<std::string>& environmentAdded,
                                    std::string& failure) {
    std::vector<std::string> environment = environmentAdded;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = started.string();
    std::string option = "--startup-time";
    char* argv[] = {program.data(), option.data(), nullptr};

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        failure = "no pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        failure = "the program " + program + " does not start";
        return std::nullopt;
    }
    FILE* output = fdopen(pipeEnds[0], "r");
    std::optional<Started> startedAt;
    char line[256];
    while (std::fgets(line, sizeof line, output)) {
        double milliseconds = 0.0;
        if (std::sscanf(line, "startup: %lf ms to", &milliseconds) == 1) {
            const auto seen = std::chrono::steady_clock::now();
            startedAt = Started{std::chrono::duration<double, std::milli>(seen - start).count(), milliseconds};
            break;
        }
    }
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    if (!startedAt)
        failure = "the program ended without its first screen";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failure = "the program did not end well after its title menu";
    return failure.empty() ? startedAt : std::nullopt;
}

// The files behind a start: the program, the libraries the dynamic loader gives it, and the
// folders of what it opens later (plugins, fonts, the packaged data).
std::vector<fs::path> FilesOfAStart() {
    std::set<fs::path> files = {kProgram};
    const std::string command = "LD_TRACE_LOADED_OBJECTS=1 " + kProgram.string();
    if (FILE* listing = popen(command.c_str(), "r")) {
        char line[1024];
        while (std::fgets(line, sizeof line, listing)) {
            const std::string text(line);
            const std::size_t arrow = text.find("=> /");
            const std::size_t slash = arrow == std::string::npos ? text.find('/') : arrow + 3;
            if (slash == std::string::npos)
                continue;
            const std::size_t end = text.find(" (", slash);
            files.insert(fs::path(text.substr(slash, end - slash)));
        }
        pclose(listing);
    }
    const std::vector<fs::path> folders = {kProgram.parent_path() / "data", "/usr/lib/x86_64-linux-gnu/qt6/plugins",
                                           "/usr/lib/x86_64-linux-gnu/gstreamer-1.0", "/usr/share/fonts",
                                           "/var/cache/fontconfig"};
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink, error),
             end;
             !error && entry != end; entry.increment(error))
            if (entry->is_regular_file(error))
                files.insert(entry->path());
    }
    return {files.begin(), files.end()};
}

void DropFromPageCache(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        const int descriptor = open(file.c_str(), O_RDONLY);
        if (descriptor < 0)
            continue;
        posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        close(descriptor);
    }
}

void Start(benchmark::State& state, const fs::path& program, bool cold) {
    // One data folder for all runs: a returning player's start, the files of the first run there.
    const fs::path dataFolder = fs::temp_directory_path() / ("lifegame-start-bench-" + std::to_string(getpid()));
    fs::create_directories(dataFolder);
    const std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                                  "LIFEGAME_DATA_DIR=" + dataFolder.string()};
    const std::vector<fs::path> files = cold ? FilesOfAStart() : std::vector<fs::path>();
    std::string failure;
    // The first start makes the data folder's files and fills the page cache.
    if (!StartProgram(program, environment, failure))
        state.SkipWithError(failure.c_str());
    double mainTotal = 0.0;
    for (auto _ : state) {
        if (!failure.empty())
            break;
        if (cold)
            DropFromPageCache(files);
        const std::optional<Started> started = StartProgram(program, environment, failure);
        if (!started) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.SetIterationTime(started->wallMilliseconds / 1000.0);
        mainTotal += started->mainMilliseconds;
    }
    state.counters["from_main_ms"] = benchmark::Counter(mainTotal, benchmark::Counter::kAvgIterations);
    std::error_code error;
    fs::remove_all(dataFolder, error);
}

// One start per repetition: the aggregates give the quickest and the median start.
double Quickest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void OneStartARepetition(benchmark::internal::Benchmark* run) {
    run->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(15)
        ->ComputeStatistics("min", Quickest)
        ->ReportAggregatesOnly(true);
}

void AppStart(benchmark::State& state, bool cold) {
    Start(state, kProgram, cold);
}

void BareQtWindowStart(benchmark::State& state, bool cold) {
    Start(state, kBareWindow, cold);
}

}  // namespace

BENCHMARK_CAPTURE(BareQtWindowStart, warm, false)->Apply(OneStartARepetition);
BENCHMARK_CAPTURE(AppStart, warm, false)->Apply(OneStartARepetition);
BENCHMARK_CAPTURE(AppStart, cold, true)->Apply(OneStartARepetition);
