/*
 * Listens on the global notification hub while a SettingsManager changes its language or
 * resolution, and checks both how often a notice comes and what is already true when it does.
 */
#include "config/FakeDisplay.h"
#include "config/SettingsTest.h"
#include "config/TemporaryResources.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"

#include <string>
#include <vector>

namespace {

using SettingsNoticesTest = SettingsTest;

TEST_F(SettingsNoticesTest, ALanguageChangeIsAnnouncedOnceTheTextsAreInIt) {
    TemporaryResources resources;
    resources.write("Database/newLocalization.csv", "Key,Ru,En\ngreet,Привет,Hello\n");
    SettingsManager* settings = CreateSettings();
    // Done before subscribing, so this change isn't heard and the switch to "en" is a real one
    // whatever the device language.
    settings->SetLanguage("ru");
    std::vector<std::string> heard;
    Subscription windows = NotificationHub::Global().Subscribe<LanguageChanged>([&](const LanguageChanged& notice) {
        // The text is looked up inside the handler: "Hello" can only be heard if the table was
        // switched before the notice went out.
        heard.push_back(notice.language + " " + Localization::StringForKey("greet"));
    });
    settings->SetLanguage("en");
    EXPECT_EQ(heard, (std::vector<std::string>{"en Hello"}));
}

TEST_F(SettingsNoticesTest, AResolutionChangeIsAnnouncedOnlyWhenTheScreenSwitches) {
    const ScreenResolution window{1280, 720, 60};
    SettingsManager* settings =
        CreateSettings(std::make_unique<FakeDisplay>(std::vector<ScreenResolution>{window}, window));
    std::vector<std::pair<int32_t, int32_t>> heard;
    Subscription windows = NotificationHub::Global().Subscribe<ResolutionChanged>(
        [&](const ResolutionChanged& notice) { heard.emplace_back(notice.width, notice.height); });
    // The size in use and the zero size must both stay silent.
    settings->SetResolution({1280, 720, 60});
    settings->SetResolution({0, 0, 0});
    settings->SetResolution({1024, 600, 60});
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{1024, 600}}));
}

}  // namespace
