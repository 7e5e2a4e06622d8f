#include "config/SettingsManagerLifecycleTest.h"

#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"

#include <gtest/gtest.h>

namespace {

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

TEST_F(SettingsManagerLifecycleTest, ABoardSkinMissingForTheLanguageKeepsTheBoard) {
    TemporaryResources resources;
    resources.write("Database/settings.json", R"({"defaultFieldByLang": {"ru": "Winter"}})");
    QLocale::setDefault(QLocale(QLocale::English));
    SettingsManager* settings = Create();
    settings->boardField = "Autumn";
    Scene::current().step(0.025);
    EXPECT_EQ(settings->boardField, "Autumn");
}

}  // namespace
