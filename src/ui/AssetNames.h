#pragma once

#include "cards/CardCategory.h"

#include <QSize>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Every sprite and clip the code asks for by name, and the size each picture is shown at. The
// windows, the sound service and the art generator all take their names from here. A picture's
// file is drawn at kDrawnScale times its shown size, so it stays sharp at a device pixel ratio of 2.
class AssetNames {
public:
    AssetNames() = delete;

    static constexpr int kDrawnScale = 2;

    struct Sprite {
        // The resource path ("Sprites/UIKit/lock").
        std::string path;
        QSize shown;
        // The size of its file.
        QSize drawn() const { return shown * kDrawnScale; }
    };

    // The sprite folders the window manager lists at its creation; a card's picture is looked up
    // in them by the card's image name.
    static constexpr std::string_view kEventsFolder = "Sprites/Events";
    static constexpr std::string_view kDreamsFolder = "Sprites/Dreams";
    static constexpr std::string_view kUiKitFolder = "Sprites/UIKit";
    // The avatars, numbered 1 to kAvatarCount after the folder.
    static constexpr std::string_view kAvatarsFolder = "Sprites/Avatars/";
    static constexpr std::string_view kAvatarsMiniFolder = "Sprites/AvatarsMini/";
    static constexpr int kAvatarCount = 16;
    // The board looks' ground pictures and their previews, named by the looks.
    static constexpr std::string_view kBoardsFolder = "Sprites/Boards";
    static constexpr std::string_view kBoardPreviewsFolder = "Sprites/BoardPreviews";
    // Every clip of it is a song.
    static constexpr std::string_view kMusicFolder = "Music";

    // Shown sizes of the pictures of a kind.
    static constexpr QSize kEventPicture{168, 120};
    static constexpr QSize kDreamPicture{72, 72};
    static constexpr QSize kChoicePicture{150, 130};
    static constexpr QSize kAvatar{128, 128};
    // The round badge of a board token, in the board's reference pixels.
    static constexpr QSize kAvatarMini{40, 40};
    // One tile of a board look's ground, repeated under the whole board.
    static constexpr QSize kBoardTile{128, 128};
    static constexpr QSize kBoardPreview{310, 250};

    // In "Sprites/Events": the picture of a card whose own is missing.
    static constexpr std::string_view kEventDefault = "default";
    // In "Sprites/UIKit", each with its shown side: the owned card's drop button icons (leaving a
    // job or a course; dropping a card), the choice dialog's back arrow, close cross and lock, and
    // the rating dialog's heart (white: the dialog tints it).
    static constexpr std::string_view kButtonExit = "button-exit";
    static constexpr std::string_view kButtonClose = "button-close";
    static constexpr std::string_view kBack = "back";
    static constexpr std::string_view kClose = "close";
    static constexpr std::string_view kLock = "lock";
    static constexpr std::string_view kHeart = "heart";
    // The dialogs' answer buttons: a tick and a cross.
    static constexpr std::string_view kAnswerYes = "button-yes";
    static constexpr std::string_view kAnswerNo = "button-no";
    static constexpr int kAnswerIconSide = 28;
    static constexpr int kDropIconSide = 24;
    static constexpr int kDeclineIconSide = 28;
    static constexpr int kLockSide = 40;
    static constexpr int kHeartSide = 40;
    // The game window's own icon, which the window manager shows in the title bar and the task bar.
    static constexpr std::string_view kWindowIcon = "window-icon";
    static constexpr int kWindowIconSide = 128;
    // The character editor's display-mode icons, by mode value (none, points, time).
    static constexpr std::array<std::string_view, 3> kEditorModeIcons = {"mode-none", "mode-points", "mode-time"};
    static constexpr int kEditorModeIconSide = 24;
    // The categories whose pictures the choice dialog shows, from "Sprites/UIKit" by category name.
    static constexpr std::array<CardCategory, 10> kChoiceCategories = {
        CardCategory::HighEducation, CardCategory::Workshop,       CardCategory::TimeManagement,
        CardCategory::BusinessSmall, CardCategory::BusinessMedium, CardCategory::BusinessBig,
        CardCategory::RealtySmall,   CardCategory::RealtyMedium,   CardCategory::RealtyBig,
        CardCategory::Stock};

    // The tutorial: the pulsing highlight over a control (white: the pointer tints it), the hand
    // of the drag demonstration and the booking it carries.
    static constexpr std::string_view kTutorialPointer = "Sprites/Tutorial/pointer";
    static constexpr std::string_view kTutorialHand = "Sprites/Tutorial/hand";
    static constexpr std::string_view kTutorialUnderlay = "Sprites/Tutorial/underlay";
    static constexpr QSize kTutorialPointerSize{90, 90};
    static constexpr QSize kTutorialHandSize{64, 64};
    static constexpr QSize kTutorialUnderlaySize{120, 36};

    // The sound service's clips.
    static constexpr std::string_view kClickSound = "Sounds/click";
    static constexpr std::string_view kStep1Sound = "Sounds/step1";
    static constexpr std::string_view kStep2Sound = "Sounds/step2";
    static constexpr std::string_view kBeepSound = "Sounds/beep";
    static constexpr std::string_view kMoneySound = "Sounds/money";
    static constexpr std::string_view kMessageSound = "Sounds/message";
    static constexpr std::string_view kWinSound = "Sounds/win";
    static constexpr std::string_view kFailSound = "Sounds/fail";
    static constexpr std::string_view kEnvironmentSound = "Sounds/environment";

    // "Folder/name".
    static std::string InFolder(std::string_view folder, std::string_view name);
    // A board look's ground tile and preview, named after the look's id.
    static std::string BoardTile(std::string_view lookId) { return InFolder(kBoardsFolder, lookId); }
    static std::string BoardPreview(std::string_view lookId) { return InFolder(kBoardPreviewsFolder, lookId); }
    // Every sprite named above by one path (the folders' pictures that cards and looks name are
    // not among them), with its shown size.
    static std::vector<Sprite> FixedSprites();
    // The shown size of the pictures of a sprite folder named above; empty for any other.
    static QSize ShownSizeIn(std::string_view folder);
    // Every clip named above, songs aside.
    static std::vector<std::string_view> Clips();
};
