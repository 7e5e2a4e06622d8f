#pragma once

#include "config/GameDisplay.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <vector>

// The benchmarks that need a Qt application (a QGuiApplication for the model's work, a
// QApplication for windows), their resources and a data folder of their own: made once, and left
// to the end of the process so nothing of Qt is torn down before the scene.
template <class Application>
void EnsureBenchApplication() {
    static Application* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("LIFEGAME_RESOURCES"))
            qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
        auto* folder = new QTemporaryDir();
        qputenv("LIFEGAME_DATA_DIR", folder->path().toUtf8());
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        return new Application(argc, argv);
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
