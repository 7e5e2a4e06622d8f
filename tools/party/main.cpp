// One seeded party of four computer opponents on the packaged data, played headless as fast as
// the machine allows until every seat has left, and told as one JSON line on standard output:
//   lifegame_party SEED [--log FILE] [--no-audit] [--screen] [--frames N]
// The data folder is a temporary one, so no save or preference of the user is touched. The
// diagnostics log goes to FILE when given; on a stall or a broken invariant its last lines go to
// standard error. --no-audit plays without the invariant checks (to profile the game alone).
// --screen plays on the game screen at 1280 by 720, painted after every frame, and adds the
// percentiles of each frame's model work and painting in microseconds, the frames that painted
// anything and the pixels painted a frame. --frames N stops after N frames (result "cut").
// Exit status: 0 for a party that ended cleanly, 2 for a stall, an unfinished party or a broken
// invariant, 1 for bad arguments or a party that could not start.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "PartyRun.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: lifegame_party SEED [--log FILE] [--no-audit] [--screen] [--frames N]\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    char* end = nullptr;
    const unsigned long seed = std::strtoul(argv[1], &end, 10);
    if (!end || *end != '\0')
        return Usage();
    std::string logFile;
    bool audit = true;
    bool onScreen = false;
    long long frameLimit = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--log" && i + 1 < argc)
            logFile = argv[++i];
        else if (arg == "--no-audit")
            audit = false;
        else if (arg == "--screen")
            onScreen = true;
        else if (arg == "--frames" && i + 1 < argc && (frameLimit = std::atoll(argv[++i])) > 0)
            continue;
        else
            return Usage();
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of a real profile is read or written: every file goes to a folder that dies with us.
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid()) {
        std::cerr << "lifegame_party: no temporary data folder\n";
        return 1;
    }
    qputenv("LIFEGAME_DATA_DIR", dataFolder.path().toUtf8());
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("LIFEGAME_RESOURCES")) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("data");
        if (QFileInfo(beside).isDir())
            qputenv("LIFEGAME_RESOURCES", beside.toUtf8());
    }

    PartyRun run(static_cast<uint32_t>(seed), logFile, audit, onScreen);
    run.LimitFrames(frameLimit);
    const PartyRun::Outcome outcome = run.Play();
    std::cout << outcome.json << std::endl;
    return outcome.exitCode;
}
