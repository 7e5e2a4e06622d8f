/*
 * Runs the art classes one after another through a single writer; only the pictures and the boards
 * take the seed.
 */
#include "AssetGenerator.h"

#include "AssetWriter.h"
#include "AvatarArt.h"
#include "BoardArt.h"
#include "KitArt.h"
#include "PictureArt.h"
#include "SoundArt.h"

void AssetGenerator::WriteAll(AssetWriter& writer, uint32_t seed) {
    AvatarArt::WriteAll(writer);
    PictureArt::WriteAll(writer, seed);
    KitArt::WriteAll(writer);
    BoardArt::WriteAll(writer, seed);
    SoundArt::WriteAll(writer);
}
