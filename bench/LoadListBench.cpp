#include "BenchGameScreen.h"
#include "ui/ScreenProcessState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "../tests/saves/SavedGameSamples.h"
#include "engine/Scene.h"
#include "saves/SaveLoad.h"
#include "shell/LoadGameView.h"
#include "ui/UIManager.h"
#include "utils/PlayerNameText.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 40.0;
constexpr int kSaves = 100;
// The list is opened again every this many frames: a second of frames holds the opening (the rows
// in view made), the frames that make the rest, the fade-in and the list standing still.
constexpr int kFramesAnOpening = 40;

// A name of so many letters, Cyrillic as a player types them (two bytes each).
std::string NameOfLetters(std::size_t letters) {
    const std::string word = "Александра";
    std::string name;
    while (name.size() < 2 * letters)
        name += word;
    name.resize(2 * letters);
    return name;
}

// savedGames.dat of a hundred parties of two seats, written by the state-file writer: every name as
// long as a typed name may be, and the first player of the first `longNamed` saves named with
// `longLetters` letters. False when the file could not be written.
bool WriteSaves(int longNamed, std::size_t longLetters) {
    std::vector<SavedGame> saves = MakeSavedGames(kSaves, 2, 10);
    const std::string typed = NameOfLetters(PlayerNameText::kMaxLength);
    const std::string longName = NameOfLetters(longLetters);
    for (std::size_t i = 0; i < saves.size(); ++i) {
        SavedGame& save = saves[i];
        for (std::size_t seat = 0; seat < save.players.size(); ++seat) {
            const bool isLong = seat == 0 && static_cast<int>(i) < longNamed;
            save.players[seat].title = isLong ? longName : typed;
            save.gameSession->PlayerNames[seat] = save.players[seat].title;
        }
    }
    return StateFile::Write(SaveLoad::savesPath(), saves);
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Frames of the game screen at 1280 by 720 with the load list open over the board before a party,
// its saves read at the game screen's start through the saves' reader as a player's file is, so
// that the list shows whatever the reader gives of a long name: a frame is the scene's step and
// the paint of the whole screen, and every kFramesAnOpening frames the list is opened again. The
// first argument is the number of saves whose first player has a long name, the second that name's
// length in letters. Reported: the quickest frame, the median frame and the slowest frame (an
// opening).
void LoadListFrame(benchmark::State& state) {
    EnsureBenchApplication<QApplication>();
    ScreenProcessState::ResetAll(1);
    if (!WriteSaves(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)))) {
        state.SkipWithError("the saves could not be written");
        return;
    }
    const std::unique_ptr<GameScreen> screen = BuildBenchGameScreen(kFrame);
    if (SaveLoad::savedGames.size() != static_cast<std::size_t>(kSaves)) {
        state.SkipWithError("the saves were not read");
        Scene::resetCurrent();
        return;
    }
    UIManager* ui = UIManager::instance();
    LoadGameView& list = *ui->loadGameView;

    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    int64_t made = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (made++ % kFramesAnOpening == 0) {
            list.ForceHide();
            list.Show();
        }
        Scene::current().step(kFrame);
        // As the program's event loop does between its frames: the layouts asked for, the rows
        // of the last opening deleted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screen->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    // The list as it stands a second after its last opening, whenever the timing stopped.
    for (int i = 0; i < kFramesAnOpening; ++i)
        Scene::current().step(kFrame);
    if (list.rowButtons().size() != static_cast<std::size_t>(kSaves))
        state.SkipWithError("the list does not show every save");
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["min_ms"] = frames.front();
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["max_ms"] = frames.back();
    }
    Scene::resetCurrent();
}
// Names of a typed name's length only, and three saves whose first player's name is 1 MB.
BENCHMARK(LoadListFrame)
    ->ArgNames({"long_named", "long_letters"})
    ->Args({0, 0})
    ->Args({3, 500'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
