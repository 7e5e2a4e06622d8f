#include "support/Screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPixmap>

bool SaveScreenshot(QWidget& widget, const std::string& name) {
    const QString path = QStringLiteral(LIFEGAME_BUILD_DIR "/screenshots/") + QString::fromStdString(name) + QStringLiteral(".png");
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Tests step the frame clock without an event loop: lay out what changed since, as the loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return widget.grab().save(path);
}
