// Draws the game's art into a data folder: lifegame_assets DATA_FOLDER.
#include "AssetWriter.h"
#include "AvatarArt.h"
#include "SoundArt.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lifegame_assets DATA_FOLDER\n";
        return 2;
    }
    AssetWriter writer{std::filesystem::path(argv[1])};
    AvatarArt::WriteAll(writer);
    SoundArt::WriteAll(writer);
    std::cout << writer.written() << " assets written";
    if (writer.failed() > 0)
        std::cout << ", " << writer.failed() << " failed";
    std::cout << "\n";
    return writer.failed() > 0 ? 1 : 0;
}
