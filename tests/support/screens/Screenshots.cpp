/*
 * Saves pictures of widgets under the build folder and lists the tour's pictures in an HTML page
 * built from the files found there.
 */
#include "support/screens/Screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>

bool SaveScreenshot(QWidget& widget, const std::string& name) {
    const QString path =
        QStringLiteral(LIFEGAME_BUILD_DIR "/screenshots/") + QString::fromStdString(name) + QStringLiteral(".png");
    // Saving a pixmap does not create folders, so a subfolder in the name has to exist first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Tests step the frame clock without an event loop: lay out what changed since, as the loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return widget.grab().save(path);
}

void WriteTourIndexPage() {
    const QString folder = QStringLiteral(LIFEGAME_BUILD_DIR "/screenshots/tour");
    const QStringList shots = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QString page =
        QStringLiteral("<!doctype html><meta charset=utf-8><title>Window tour</title><h1>Window tour</h1>\n");
    QString window;
    // The sorted names keep one window's pictures together, so a changed prefix starts a heading.
    // "Trade_en_small.png" gives the heading "Trade" and the caption "en_small"; a name therefore
    // needs an underscore.
    for (const QString& shot : shots) {
        const QString name = shot.section(u'_', 0, 0);
        if (name != window) {
            window = name;
            page += QStringLiteral("<h2>%1</h2>\n").arg(name);
        }
        page += QStringLiteral("<figure><img src=\"%1\" width=480><figcaption>%2</figcaption></figure>\n")
                    .arg(shot, shot.section(u'_', 1).chopped(4));
    }
    // The page replaces the old one only on commit, so an interrupted write leaves the old page
    // whole.
    QSaveFile file(folder + QStringLiteral("/index.html"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(page.toUtf8());
        file.commit();
    }
}
