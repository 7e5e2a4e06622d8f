/*
 * Turns a runner's arguments into options, giving up on the whole line at the first one it cannot
 * read, and points the resource variable at a folder beside the executable if there is one.
 */
#include "PartyCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

std::optional<PartyOptions> ParsePartyOptions(const std::vector<std::string>& arguments, const std::string& program) {
    const auto usage = [&program]() -> std::optional<PartyOptions> {
        std::cerr << "usage: " << program << " SEED [--log FILE] [--no-audit] [--frames N]\n";
        return std::nullopt;
    };
    if (arguments.empty())
        return usage();
    PartyOptions options;
    char* end = nullptr;
    options.seed = static_cast<uint32_t>(std::strtoul(arguments[0].c_str(), &end, 10));
    // Text left after the digits, as in "12x", is refused.
    if (!end || *end != '\0')
        return usage();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--log" && hasValue)
            options.logFile = arguments[++i];
        else if (argument == "--no-audit")
            options.audit = false;
        else if (argument == "--frames" && hasValue && (options.frameLimit = std::atoll(arguments[++i].c_str())) > 0)
            continue;
        else
            return usage();
    }
    return options;
}

void FindResourcesBesideProgram() {
    if (!qEnvironmentVariableIsEmpty("LIFEGAME_RESOURCES"))
        return;
    // Qt knows this path only once the application object exists, so the caller creates that
    // first.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("data");
    if (QFileInfo(beside).isDir())
        qputenv("LIFEGAME_RESOURCES", beside.toUtf8());
}
