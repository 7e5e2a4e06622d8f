#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class AssetWriter;

// The board looks' ground pictures, one seamless tile per look, and each look's preview, drawn by
// the game's own board painting from the packaged board and looks, so a preview always shows
// its look.
class BoardArt {
public:
    // The tile of the look with that id; a look the generator has no design for gets a plain one.
    static QImage Tile(const QString& lookId, uint32_t seed);

    // Reads the board and the looks from the resources (LIFEGAME_RESOURCES).
    static void WriteAll(AssetWriter& writer, uint32_t seed);
};
