/*
 * Fetches the turn windows' pictures through the UI manager: named pictures from a caller's list,
 * and square icons from the interface kit's folder.
 */
#include "ui/turn/TurnArt.h"

#include "ui/AssetNames.h"
#include "ui/UIManager.h"

namespace {

QPixmap KitIcon(std::string_view name, int size) {
    return UIManager::SpriteShown(AssetNames::InFolder(AssetNames::kUiKitFolder, name), QSize(size, size));
}

}  // namespace

QPixmap TurnArt::Picture(const std::string& name, const std::vector<std::string>& images, QSize size) {
    // Without a UI manager the caller gets a null pixmap, which it has to be ready to show.
    if (const UIManager* ui = UIManager::instance())
        return ui->PictureByName(name, images, size);
    return QPixmap();
}

QPixmap TurnArt::LockIcon(int size) {
    return KitIcon(AssetNames::kLock, size);
}

QPixmap TurnArt::BackIcon(int size) {
    return KitIcon(AssetNames::kBack, size);
}

QPixmap TurnArt::CloseIcon(int size) {
    return KitIcon(AssetNames::kClose, size);
}

QPixmap TurnArt::DropIcon(bool leaving, int size) {
    return KitIcon(leaving ? AssetNames::kButtonExit : AssetNames::kButtonClose, size);
}
