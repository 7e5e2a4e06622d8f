#include "support/Screenshots.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

bool SaveScreenshot(QWidget& widget, const std::string& name) {
    const QString path = QStringLiteral(LIFEGAME_BUILD_DIR "/screenshots/") + QString::fromStdString(name) + QStringLiteral(".png");
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return widget.grab().save(path);
}
