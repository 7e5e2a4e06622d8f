#pragma once

#include <cstdint>
#include <filesystem>

class AssetWriter;

// Every asset of the game in one run: the avatars, the card and dream pictures, the interface
// kit, the tutorial's pictures, the board looks and their previews, the sounds and the songs. The
// same seed gives the same files. The board previews read the packaged board and looks from the
// resources (LIFEGAME_RESOURCES), so they need a QApplication.
class AssetGenerator {
public:
    static constexpr uint32_t kSeed = 27;

    static void WriteAll(AssetWriter& writer, uint32_t seed = kSeed);
};
