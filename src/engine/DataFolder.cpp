#include "engine/DataFolder.h"

#include "engine/Debug.h"

#include <QStandardPaths>
#include <QString>

#include <system_error>

std::filesystem::path DataFolder::Path() {
    QString folder = qEnvironmentVariable("LIFEGAME_DATA_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const std::filesystem::path path(folder.toStdString());
    std::error_code error;
    // The player's games and the device's name are the player's: a folder the game makes is its
    // owner's alone.
    if (std::filesystem::create_directories(path, error))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    if (error)
        Debug::LogError("Data folder '" + path.string() + "' cannot be made: " + error.message());
    return path;
}
