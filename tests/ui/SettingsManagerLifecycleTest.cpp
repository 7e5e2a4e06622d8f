// The settings' first run and switches as the sound service and the board camera follow them.
#include "config/SettingsManagerLifecycleTest.h"

#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "ui/CameraMovement.h"
#include "ui/FakeAudioSources.h"
#include "ui/SoundManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST_F(SettingsManagerLifecycleTest, TheFirstRunAppliesVolumesLanguageAndBoard) {
    TemporaryResources resources;
    resources.write("Database/settings.json",
                    R"({"envVolume": 0.3, "musicVolume": 0, "defaultFieldByLang": {"ru": "Winter", "en": "Summer"}})");
    resources.write("Database/newLocalization.csv", "Key,Ru,En\nhello,Привет,Hello\n");
    QLocale::setDefault(QLocale(QLocale::Russian));
    FakeAudioSources sources;
    SoundManager* sound = Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker());
    sound->PlayMusic(AudioClip{"Music/one", 60});
    SettingsManager* settings = Create();
    EXPECT_EQ(settings->boardField, "Default");

    Scene::current().step(0.025);
    EXPECT_FLOAT_EQ(sources.environment().volume(), 0.3f);
    EXPECT_FLOAT_EQ(sources.music().volume(), 0.0f);
    EXPECT_FALSE(sources.music().isPlaying());
    EXPECT_EQ(settings->boardField, "Winter");
    EXPECT_EQ(Localization::StringForKey("hello"), "Привет");
}

TEST_F(SettingsManagerLifecycleTest, VolumesAreKeptWithinRangeAndPassedToTheSoundService) {
    FakeAudioSources sources;
    Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker());
    SettingsManager* settings = Create();
    const struct {
        float given;
        float kept;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const auto& c : cases) {
        settings->SetEnvironmentVolume(c.given);
        settings->SetMusicVolume(c.given);
        settings->SetSoundVolume(c.given);
        EXPECT_FLOAT_EQ(settings->envVolume, c.kept);
        EXPECT_FLOAT_EQ(settings->musicVolume, c.kept);
        EXPECT_FLOAT_EQ(settings->soundVolume, c.kept);
        EXPECT_FLOAT_EQ(sources.environment().volume(), c.kept);
        EXPECT_FLOAT_EQ(sources.music().volume(), c.kept);
    }
}

TEST_F(SettingsManagerLifecycleTest, SwitchesTheResolutionOnlyWhenItChanges) {
    const struct {
        ScreenResolution asked;
        std::vector<FakeDisplay::Switch> switched;
    } cases[] = {
        {{0, 0, 0}, {}},
        {{1280, 0, 0}, {}},
        {{1280, 720, 30}, {}},
        {{1024, 600, 60}, {{1024, 600, false}}},
    };
    for (const auto& c : cases) {
        SettingsManager* settings = Create();
        CameraMovement* camera = Scene::current().createObject("Board")->addComponent<CameraMovement>();
        camera->cameraSize = 100;
        camera->boardSize = QVector2D(1000, 1000);
        settings->SetResolution(c.asked);
        EXPECT_EQ(*switches, c.switched);
        // The camera refits to a new size only.
        EXPECT_EQ(camera->boundary().has_value(), !c.switched.empty());
        Scene::resetCurrent();
    }
}

TEST_F(SettingsManagerLifecycleTest, AResolutionSwitchKeepsFullScreenAndRefitsTheCamera) {
    SettingsManager* settings = Create();
    CameraMovement* camera = Scene::current().createObject("Board")->addComponent<CameraMovement>();
    camera->cameraSize = 300;
    camera->boardSize = QVector2D(2000, 1000);

    settings->SetFullscreen(true);
    EXPECT_TRUE(settings->IsFullscreen());
    settings->SetResolution({1024, 768, 60});
    settings->SetFullscreen(false);
    EXPECT_EQ(*switches, (std::vector<FakeDisplay::Switch>{{1280, 720, true}, {1024, 768, true}, {1024, 768, false}}));
    EXPECT_FALSE(settings->IsFullscreen());
    ASSERT_TRUE(camera->boundary().has_value());
    EXPECT_FLOAT_EQ(camera->boundary()->xMax, 1000 - 400);
    EXPECT_FLOAT_EQ(camera->boundary()->yMax, 500 - 300);
}

}  // namespace
