#include "support/Screenshots.h"

#include <QDir>
#include <QPixmap>

bool SaveScreenshot(QWidget& widget, const std::string& name) {
    const QString folder = QStringLiteral(LIFEGAME_BUILD_DIR "/screenshots");
    if (!QDir().mkpath(folder))
        return false;
    return widget.grab().save(folder + u'/' + QString::fromStdString(name) + QStringLiteral(".png"));
}
