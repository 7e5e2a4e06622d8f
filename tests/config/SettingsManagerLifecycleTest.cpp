/*
 * Runs a SettingsManager through its creation and then through its resolution and full screen
 * calls on a fake display. Creation reads the settings file and the device locale at once, so a
 * case prepares both before it calls Create(). Each Create() points switches at the record of the
 * new display, and the loops drop the scene after a case so that the next one starts with a single
 * service. The camera cases add a CameraGlide to the same scene to see whether a switch reaches
 * it.
 */
#include "config/SettingsManagerLifecycleTest.h"

#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "game/CameraGlide.h"

#include <gtest/gtest.h>

namespace {

TEST_F(SettingsManagerLifecycleTest, CreationStartsFromTheDefaultsThenReadsTheSettingsFile) {
    TemporaryResources resources;
    resources.write("Database/settings.json",
                    "// test settings\n{\"dicesSides\": 8, \"soundVolume\": 0.5, \"currentCurrencyMod\": 3}");
    // The file doesn't mention maxPlayers, so reading 4 after creation shows that the defaults
    // were put back first; otherwise this 9 would survive.
    SettingsManager::maxPlayers = 9;
    // A leftover multiplier for the very language in use. If the reset missed it,
    // currentCurrencyMod would come out as 0.7 instead of 1.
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
    // The German device shows that the two choices are separate: the language falls back to "en"
    // and with it the position 2, while the symbol is still the device's own "€".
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
    // Both limits are inclusive: 1024x600 passes, 1000x700 is too narrow and 1024x576 too low.
    // When nothing passes, or nothing is offered, the current 1280x720 window is the one entry
    // left.
    for (const auto& c : cases) {
        Create(c.offered);
        std::vector<int32_t> widths;
        for (const ScreenResolution& resolution : SettingsManager::allowedResolutions)
            widths.push_back(resolution.width);
        EXPECT_EQ(widths, c.widths);
        Scene::resetCurrent();
    }
}

TEST_F(SettingsManagerLifecycleTest, ABoardSkinMissingForTheLanguageKeepsTheBoard) {
    TemporaryResources resources;
    resources.write("Database/settings.json", R"({"defaultFieldByLang": {"ru": "Winter"}})");
    QLocale::setDefault(QLocale(QLocale::English));
    SettingsManager* settings = Create();
    settings->boardField = "Autumn";
    // The name is set after creation, so this step shows that the running service leaves it alone
    // when only "ru" has a board.
    Scene::current().step(0.025);
    EXPECT_EQ(settings->boardField, "Autumn");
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
    // A zero width or height is ignored, and 1280x720 at 30 instead of 60 is no change because the
    // rate alone doesn't count.
    for (const auto& c : cases) {
        SettingsManager* settings = Create();
        CameraGlide* camera = Scene::current().createObject("Board")->addComponent<CameraGlide>();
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
    CameraGlide* camera = Scene::current().createObject("Board")->addComponent<CameraGlide>();
    camera->cameraSize = 300;
    camera->boardSize = QVector2D(2000, 1000);

    settings->SetFullscreen(true);
    EXPECT_TRUE(settings->IsFullscreen());
    settings->SetResolution({1024, 768, 60});
    settings->SetFullscreen(false);
    // Each switch carries over the half that wasn't asked for: going full screen keeps 1280x720,
    // the new size keeps full screen, and leaving it keeps 1024x768.
    EXPECT_EQ(*switches, (std::vector<FakeDisplay::Switch>{{1280, 720, true}, {1024, 768, true}, {1024, 768, false}}));
    EXPECT_FALSE(settings->IsFullscreen());
    ASSERT_TRUE(camera->boundary().has_value());
    // The camera sees 300 up and, at 1024:768, 300 * 4 / 3 = 400 sideways from its centre; the
    // board reaches 1000 and 500 from its own.
    EXPECT_FLOAT_EQ(camera->boundary()->xMax, 1000 - 400);
    EXPECT_FLOAT_EQ(camera->boundary()->yMax, 500 - 300);
}

}  // namespace
