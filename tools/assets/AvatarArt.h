#pragma once

#include <QImage>

class AssetWriter;

// The sixteen character avatars: a head and shoulders of simple shapes, each with its own
// background, skin tone, hair and clothes. "Sprites/Avatars/N" is the portrait of the windows,
// "Sprites/AvatarsMini/N" the round badge a board token carries.
class AvatarArt {
public:
    static constexpr int kCount = 16;
    static constexpr int kPortraitSize = 256;
    static constexpr int kMiniSize = 64;

    // Avatar 1 to kCount.
    static QImage Portrait(int avatar);
    static QImage Mini(int avatar);

    static void WriteAll(AssetWriter& writer);
};
