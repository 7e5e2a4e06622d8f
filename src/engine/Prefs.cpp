#include "engine/Prefs.h"

#include "engine/DataFolder.h"
#include "engine/Debug.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The store of the current data folder; made again when the folder changes (each test has its own).
QSettings& store() {
    static std::unique_ptr<QSettings> settings;
    const QString file = QString::fromStdString((DataFolder::Path() / "prefs.ini").string());
    if (!settings || settings->fileName() != file)
        settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    return *settings;
}

void writeThrough(QSettings& settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Debug::LogError("Prefs: cannot write '" + settings.fileName().toStdString() + "'");
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const QVariant value = store().value(qText(key));
    bool isInteger = false;
    const int stored = value.toInt(&isInteger);
    return isInteger ? stored : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    QSettings& settings = store();
    settings.setValue(qText(key), value);
    writeThrough(settings);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    QSettings& settings = store();
    const QString name = qText(key);
    if (!settings.contains(name))
        return std::string(defaultValue);
    return settings.value(name).toString().toStdString();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    QSettings& settings = store();
    settings.setValue(qText(key), qText(value));
    writeThrough(settings);
}

bool Prefs::HasKey(std::string_view key) { return store().contains(qText(key)); }

void Prefs::DeleteKey(std::string_view key) {
    QSettings& settings = store();
    settings.remove(qText(key));
    writeThrough(settings);
}

void Prefs::DeleteAll() {
    QSettings& settings = store();
    settings.clear();
    writeThrough(settings);
}

void Prefs::Save() { writeThrough(store()); }
