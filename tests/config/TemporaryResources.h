#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

// A packaged-resources folder of the test's own: the resource loader reads it while this lives.
class TemporaryResources {
public:
    TemporaryResources() : previous_(qgetenv("LIFEGAME_RESOURCES")) {
        qputenv("LIFEGAME_RESOURCES", folder_.path().toUtf8());
    }
    ~TemporaryResources() { qputenv("LIFEGAME_RESOURCES", previous_); }
    TemporaryResources(const TemporaryResources&) = delete;
    TemporaryResources& operator=(const TemporaryResources&) = delete;

    // relativePath with its extension, such as "Database/newLocalization.csv".
    void write(const QString& relativePath, const std::string& content) {
        const QString path = folder_.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content.data(), static_cast<qint64>(content.size()));
    }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};
