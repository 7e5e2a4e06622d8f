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
    std::filesystem::create_directories(path, error);
    if (error)
        Debug::LogError("Data folder '" + path.string() + "' cannot be made: " + error.message());
    return path;
}
