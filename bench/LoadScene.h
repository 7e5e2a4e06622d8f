#pragma once

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <filesystem>

// A fresh scene for a load benchmark: the given resources folder, a data folder of its own and no
// text table loaded; the benchmark adds the managers its load reads.
class LoadScene {
public:
    explicit LoadScene(const std::filesystem::path& resources) {
        qputenv("LIFEGAME_RESOURCES", QByteArray::fromStdString(resources.string()));
        qputenv("LIFEGAME_DATA_DIR", dataFolder_.path().toUtf8());
        Debug::SetEchoToStderr(false);
        Scene::resetCurrent();
        Localization::UnloadLocalization();
    }
    ~LoadScene() { Scene::resetCurrent(); }
    LoadScene(const LoadScene&) = delete;
    LoadScene& operator=(const LoadScene&) = delete;

private:
    QTemporaryDir dataFolder_;
};
