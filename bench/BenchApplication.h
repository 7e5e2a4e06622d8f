#pragma once

#include <QApplication>
#include <QTemporaryDir>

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
