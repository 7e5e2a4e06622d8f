// Draws the game's art into a data folder: lifegame_assets DATA_FOLDER [SOURCE_DATA_FOLDER]. The
// board previews read the board and its looks from the source data folder (by default the one
// written into).
#include "AssetGenerator.h"
#include "AssetWriter.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: lifegame_assets DATA_FOLDER [SOURCE_DATA_FOLDER]\n";
        return 2;
    }
    // The previews are drawn by the board's own scene items, which need an application; no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LIFEGAME_RESOURCES", argv[argc - 1]);
    QApplication app(argc, argv);
    AssetWriter writer{std::filesystem::path(argv[1])};
    AssetGenerator::WriteAll(writer);
    std::cout << writer.written() << " assets written";
    if (writer.failed() > 0)
        std::cout << ", " << writer.failed() << " failed";
    std::cout << "\n";
    return writer.failed() > 0 ? 1 : 0;
}
