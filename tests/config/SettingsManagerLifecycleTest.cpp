#include "config/SettingsManager.h"

#include "config/FakeDisplay.h"
#include "config/SettingsTest.h"
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "ui/CameraMovement.h"
#include "ui/FakeAudioSource.h"
#include "ui/SoundManager.h"

#include <gtest/gtest.h>

namespace {

const ScreenResolution windowSize{1280, 720, 60};

class SettingsManagerLifecycleTest : public SettingsTest {
protected:
    SettingsManager* Create(std::vector<ScreenResolution> resolutions = {windowSize}) {
        auto display = std::make_unique<FakeDisplay>(std::move(resolutions), windowSize);
        switches = display->switches;
        return CreateSettings(std::move(display));
    }

    std::shared_ptr<std::vector<FakeDisplay::Switch>> switches;
};

TEST_F(SettingsManagerLifecycleTest, CreationStartsFromTheDefaultsThenReadsTheSettingsFile) {
    TemporaryResources resources;
    resources.write("Database/settings.json",
                    "// test settings\n{\"dicesSides\": 8, \"soundVolume\": 0.5, \"currentCurrencyMod\": 3}");
    SettingsManager::maxPlayers = 9;
    SettingsManager::DefaultCurrencyMods = {{"en", 0.7f}};
    QLocale::setDefault(QLocale(QLocale::English));

    SettingsManager* settings = Create();
    EXPECT_EQ(SettingsManager::maxPlayers, 4);
    EXPECT_EQ(SettingsManager::dicesSides, 8);
    EXPECT_FLOAT_EQ(settings->soundVolume, 0.5f);
    // Without settings.dat the multiplier is the device default (1: the file held no multipliers).
    EXPECT_FLOAT_EQ(settings->currentCurrencyMod, 1.0f);
    EXPECT_TRUE(settings->gameObject()->survivesScreenChange());
}

TEST_F(SettingsManagerLifecycleTest, TheFirstRunTakesTheDeviceLanguage) {
    TemporaryResources resources;
    resources.write("Database/settings.json", R"({"currencyPositionByLang": {"ru": 3, "en": 2}})");
    const struct {
        QLocale::Language device;
        std::string language;
        std::string symbol;
        int32_t position;
    } cases[] = {{QLocale::Russian, "ru", "₽", 3}, {QLocale::English, "en", "$", 2}, {QLocale::German, "en", "€", 2}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.device));
        SettingsManager* settings = Create();
        EXPECT_EQ(settings->currentLanguage, c.language);
        EXPECT_EQ(settings->currentCurrencySymbol, c.symbol);
        EXPECT_EQ(settings->currentCurrencyPosition, c.position);
        EXPECT_EQ(settings->Culture().currencySymbol(), c.symbol);
        EXPECT_EQ(settings->CultureWhithoutSymbol().currencySymbol(), "");
        Scene::resetCurrent();
    }
}

TEST_F(SettingsManagerLifecycleTest, AllowsTheResolutionsFromTheSmallestPlayableOne) {
    const struct {
        std::vector<ScreenResolution> offered;
        std::vector<int32_t> widths;
    } cases[] = {
        {{{800, 600, 60}, {1024, 600, 60}, {1000, 700, 60}, {1024, 576, 60}, {1920, 1080, 60}}, {1024, 1920}},
        {{{800, 600, 60}}, {1280}},
        {{}, {1280}},
    };
    for (const auto& c : cases) {
        Create(c.offered);
        std::vector<int32_t> widths;
        for (const ScreenResolution& resolution : SettingsManager::allowedResolutions)
            widths.push_back(resolution.width);
        EXPECT_EQ(widths, c.widths);
        Scene::resetCurrent();
    }
}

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

TEST_F(SettingsManagerLifecycleTest, ABoardSkinMissingForTheLanguageKeepsTheBoard) {
    TemporaryResources resources;
    resources.write("Database/settings.json", R"({"defaultFieldByLang": {"ru": "Winter"}})");
    QLocale::setDefault(QLocale(QLocale::English));
    SettingsManager* settings = Create();
    settings->boardField = "Autumn";
    Scene::current().step(0.025);
    EXPECT_EQ(settings->boardField, "Autumn");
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
