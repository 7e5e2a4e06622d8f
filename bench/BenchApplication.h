#pragma once

#include "config/GameDisplay.h"

#include <QApplication>
#include <QTemporaryDir>

#include <vector>

// The benchmarks that need widgets, their resources and a data folder of their own: made once,
// and left to the end of the process so nothing of Qt is torn down before the scene.
inline void EnsureBenchApplication() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("LIFEGAME_RESOURCES"))
            qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
        auto* folder = new QTemporaryDir();
        qputenv("LIFEGAME_DATA_DIR", folder->path().toUtf8());
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// A display that is the offscreen window and nothing else.
class BenchDisplay : public GameDisplay {
public:
    std::vector<ScreenResolution> Resolutions() const override { return {{1280, 720}}; }
    ScreenResolution CurrentResolution() const override { return {1280, 720}; }
    bool IsFullScreen() const override { return false; }
    void Apply(int32_t, int32_t, bool) override {}
};
