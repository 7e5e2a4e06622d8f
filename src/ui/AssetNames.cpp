/*
 * Builds the sprite paths and the lists of sprites and clips from the names and sizes in the
 * header. FixedSprites joins folder and name through InFolder and pairs each path with its shown
 * size; ShownSizeIn answers by folder for pictures whose names are not listed here.
 */
#include "ui/AssetNames.h"

namespace {

QSize Square(int side) {
    return {side, side};
}

}  // namespace

std::string AssetNames::InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // Adds the slash only where it is missing, so "Sprites/UIKit" and "Sprites/Avatars/" both
    // work. An empty folder gives the bare name, and testing for it first keeps back() off an
    // empty string.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + std::string(name);
}

// The tutorial's names are already full paths, so they skip InFolder.
std::vector<AssetNames::Sprite> AssetNames::FixedSprites() {
    std::vector<Sprite> sprites = {
        {InFolder(kEventsFolder, kEventDefault), kEventPicture},
        {InFolder(kUiKitFolder, kButtonExit), Square(kDropIconSide)},
        {InFolder(kUiKitFolder, kButtonClose), Square(kDropIconSide)},
        {InFolder(kUiKitFolder, kBack), Square(kDeclineIconSide)},
        {InFolder(kUiKitFolder, kClose), Square(kDeclineIconSide)},
        {InFolder(kUiKitFolder, kLock), Square(kLockSide)},
        {InFolder(kUiKitFolder, kHeart), Square(kHeartSide)},
        {InFolder(kUiKitFolder, kAnswerYes), Square(kAnswerIconSide)},
        {InFolder(kUiKitFolder, kAnswerNo), Square(kAnswerIconSide)},
        {InFolder(kUiKitFolder, kWindowIcon), Square(kWindowIconSide)},
        {std::string(kTutorialPointer), kTutorialPointerSize},
        {std::string(kTutorialHand), kTutorialHandSize},
        {std::string(kTutorialUnderlay), kTutorialUnderlaySize},
    };
    for (std::string_view icon : kEditorModeIcons)
        sprites.push_back({InFolder(kUiKitFolder, icon), Square(kEditorModeIconSide)});
    // The file name is the category's name, so renaming a category also changes the picture it
    // asks for.
    for (CardCategory category : kChoiceCategories)
        sprites.push_back({InFolder(kUiKitFolder, CardCategoryName(category)), kChoicePicture});
    return sprites;
}

// The folder must match exactly: "Sprites/Events/" with its slash gets the empty size.
QSize AssetNames::ShownSizeIn(std::string_view folder) {
    if (folder == kEventsFolder)
        return kEventPicture;
    if (folder == kDreamsFolder)
        return kDreamPicture;
    if (folder == kBoardsFolder)
        return kBoardTile;
    if (folder == kBoardPreviewsFolder)
        return kBoardPreview;
    return {};
}

// The views point at string literals, so they outlive the returned list.
std::vector<std::string_view> AssetNames::Clips() {
    return {kClickSound,   kStep1Sound, kStep2Sound, kBeepSound,       kMoneySound,
            kMessageSound, kWinSound,   kFailSound,  kEnvironmentSound};
}
