#pragma once

#include "PartyRun.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// What a party runner's command line asks for: SEED [--log FILE] [--no-audit] [--frames N].
struct PartyOptions {
    uint32_t seed = 0;
    std::string logFile;
    bool audit = true;
    int64_t frameLimit = 0;
};

// The options after the program's name; none, with the usage on standard error, when they do not
// parse.
std::optional<PartyOptions> ParsePartyOptions(const std::vector<std::string>& arguments, const std::string& program);
// The packaged resources beside the executable, unless LIFEGAME_RESOURCES names others.
void FindResourcesBesideProgram();

// A runner's whole program: the options, a data folder that dies with the process (nothing of a
// real profile is read or written), offscreen Qt unless another platform is asked for, the party
// of `Run` in an `Application`, its line on standard output and its exit status.
template <class Application, class Run>
int PlayPartyCommand(int argc, char** argv, const std::string& program) {
    const std::optional<PartyOptions> options =
        ParsePartyOptions(std::vector<std::string>(argv + 1, argv + argc), program);
    if (!options)
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid()) {
        std::cerr << program << ": no temporary data folder\n";
        return 1;
    }
    qputenv("LIFEGAME_DATA_DIR", dataFolder.path().toUtf8());
    Application app(argc, argv);
    FindResourcesBesideProgram();

    Run run(options->seed, options->logFile, options->audit);
    run.LimitFrames(options->frameLimit);
    const PartyRun::Outcome outcome = run.Play();
    std::cout << outcome.json << std::endl;
    return outcome.exitCode;
}
