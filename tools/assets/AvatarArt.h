#pragma once

#include "ui/AssetNames.h"

#include <QImage>

class AssetWriter;

// The sixteen character avatars: a head and shoulders of simple shapes, each with its own
// background, skin tone, hair and clothes. "Sprites/Avatars/N" is the portrait of the windows,
// "Sprites/AvatarsMini/N" the round badge a board token carries.
class AvatarArt {
public:
    static constexpr int kCount = 16;
    static constexpr int kPortraitSize = AssetNames::kAvatar.width() * AssetNames::kDrawnScale;
    static constexpr int kMiniSize = AssetNames::kAvatarMini.width() * AssetNames::kDrawnScale;

    // Avatar 1 to kCount.
    static QImage Portrait(int avatar);
    static QImage Mini(int avatar);

    static void WriteAll(AssetWriter& writer);
};
