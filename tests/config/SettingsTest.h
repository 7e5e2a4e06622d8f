#pragma once

#include "config/GameDisplay.h"
#include "config/Localization.h"
#include "config/SettingsFile.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <memory>

// A case that puts a SettingsManager in the scene. The process-wide settings, the process locale and
// the text table are put back afterwards, so no case sees what another one set.
class SettingsTest : public testing::Test {
protected:
    void TearDown() override {
        Scene::resetCurrent();
        SettingsFile::RestoreBuiltInDefaults();
        QLocale::setDefault(savedLocale);
        Localization::UpdateLanguageForAllItems();
    }

    // Creation runs at once: the settings file, the user's settings and the text table are read.
    static SettingsManager* CreateSettings(std::unique_ptr<GameDisplay> display = nullptr) {
        return Scene::current().createObject("Settings")->addComponent<SettingsManager>(std::move(display));
    }

    const QLocale savedLocale;
};
