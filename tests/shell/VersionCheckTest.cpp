#include "config/Localization.h"
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "shell/GameVersion.h"
#include "shell/GameVersionCheck.h"
#include "shell/ScriptedWebGet.h"
#include "shell/ShellServices.h"
#include "shell/VersionRequestGoogle.h"

#include <gtest/gtest.h>

namespace {

// The store's details page as it lays out its facts: a label, then the value, block after block.
std::string Fact(const std::string& label, const std::string& value) {
    return "<div class=\"hAyfc\"><div class=\"BgcNfc\">" + label +
           "</div><span class=\"htlgb\"><div class=\"IQ1z0d\"><span class=\"htlgb\">" + value +
           "</span></div></span></div>";
}

std::string StorePage(const std::string& label, const std::string& version) {
    return "<html><body>" + Fact("Updated", "May 1, 2026") + Fact(label, version) +
           Fact("Requires Android", "5.0 and up") + "</body></html>";
}

class VersionCheckTest : public testing::Test {
protected:
    void SetUp() override {
        resources.write("Database/newLocalization.csv", "Key,Ru,En\ngameVersion,2.0,2.0\n");
        Localization::LoadLocalization();
    }
    void TearDown() override { ShellServices::Reset(); }
    TemporaryResources resources;
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Scene::current().step(1.0 / 40.0);
    }
};

TEST(GameVersionTest, VersionsCompareByTheirPartsFromTheLeft) {
    const struct {
        const char* low;
        const char* high;
    } cases[] = {{"2.0", "2.1"},       {"1.2", "1.2.0"}, {"1.9", "1.10"},
                 {"1.2.3", "1.2.3.1"}, {"0.0", "0.1"},   {"9.9.9.9", "10.0"}};
    for (const auto& c : cases) {
        const auto low = GameVersion::Parse(c.low);
        const auto high = GameVersion::Parse(c.high);
        ASSERT_TRUE(low && high) << c.low << " " << c.high;
        EXPECT_LT(*low, *high) << c.low << " < " << c.high;
        EXPECT_FALSE(*high < *low);
    }
    EXPECT_EQ(*GameVersion::Parse("1.2"), *GameVersion::Parse("1.2"));
}

TEST(GameVersionTest, OnlyTwoToFourDottedWholePartsAreVersions) {
    for (const char* text : {"", "1", "1.2.3.4.5", "1..2", ".1", "1.", "v1.2", "1.2a", " 1.2", "-1.2", "1.99999999999",
                             "Varies with device"})
        EXPECT_FALSE(GameVersion::Parse(text)) << text;
    for (const char* text : {"0.0", "1.2.3", "1.2.3.4", "01.002"})
        EXPECT_TRUE(GameVersion::Parse(text)) << text;
}

TEST(GameVersionTest, TheJudgmentIsOneOnlyForANewerStoreVersionAndZeroForAnythingUnreadable) {
    const struct {
        const char* own;
        const char* store;
        int32_t expected;
    } cases[] = {{"2.0", "2.1", 1},
                 {"2.0", "2.0", 0},
                 {"1.2.0", "1.2", 0},
                 {"2.1", "2.0", 0},
                 {"1.0", "0.0", 0},
                 {"1.0", "Varies with device", 0},
                 {"#en=gameVersion", "2.0", 0},
                 {"1.0", "", 0}};
    for (const auto& c : cases) {
        Debug::Capture log;
        EXPECT_EQ(GameVersionCheck::Judge(c.own, c.store), c.expected) << c.own << " / " << c.store;
        EXPECT_TRUE(log.contains(std::string("Версия игры: ") + c.own + " Версия в сторе " + c.store));
    }
}

TEST_F(VersionCheckTest, TheAddressAndPatternFollowTheLocaleAndAnUnknownOneFallsBackToEnglish) {
    ScriptedWebGet& web = ScriptedWebGet::Install();
    const VersionRequestGoogle russian("com.game", "ru");
    EXPECT_EQ(russian.url(), VersionRequestGoogle::GooglePlayStoreUrl + "com.game&hl=ru");
    Debug::Capture log;
    VersionRequestGoogle unknown("com.game", "xx");
    EXPECT_TRUE(log.contains("Not found locale xxfor parsing game version!"));
    EXPECT_EQ(unknown.Locale, "en");
    EXPECT_EQ(unknown.url(), VersionRequestGoogle::GooglePlayStoreUrl + "com.game&hl=en");
    unknown.SendWebRequest();
    web.Answer(StorePage("Current Version", "3.4.5"));
    EXPECT_EQ(unknown.GetVersionString(), "3.4.5");
}

TEST_F(VersionCheckTest, TheScrapeFindsTheVersionOnCannedPagesAndZeroZeroOtherwise) {
    ScriptedWebGet& web = ScriptedWebGet::Install();
    const struct {
        const char* locale;
        std::string page;
        const char* version;
    } cases[] = {
        {"en", StorePage("Current Version", "2.1"), "2.1"},
        {"ru", StorePage("Текущая версия", "1.4.2"), "1.4.2"},
        {"ru", StorePage("Current Version", "1.4.2"), "0.0"},
        {"en", "<html>no block here</html>", "0.0"},
        {"en", "", "0.0"},
        {"en", StorePage("Current Version", ""), "0.0"},
    };
    for (const auto& c : cases) {
        VersionRequestGoogle request("com.game", c.locale);
        EXPECT_EQ(request.GetVersionString(), "0.0") << "before any answer";
        request.SendWebRequest();
        web.Answer(c.page);
        EXPECT_EQ(request.GetVersionString(), c.version) << c.page;
    }
}

TEST_F(VersionCheckTest, APageOverTwoMegabytesIsNotScraped) {
    ScriptedWebGet& web = ScriptedWebGet::Install();
    VersionRequestGoogle request("com.game", "en");
    request.SendWebRequest();
    web.Answer(StorePage("Current Version", "9.0") + std::string(VersionRequestGoogle::kMaxPageBytes, ' '));
    EXPECT_EQ(request.GetVersionString(), "0.0");
}

TEST_F(VersionCheckTest, TheCheckWritesPendingThenItsAnswerAndGoes) {
    ScriptedWebGet& web = ScriptedWebGet::Install();
    GameVersionCheck::Start("com.game", "en");
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), -1);
    Frames(3);
    ASSERT_EQ(web.urls.size(), 1u);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), -1);
    web.Answer(StorePage("Current Version", "99.0"));
    Frames(2);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), 1);
    EXPECT_EQ(Scene::current().find<GameVersionCheck>(), nullptr);
}

TEST_F(VersionCheckTest, AHangingRequestIsNoAnswerAfterTenSecondsAndALateAnswerChangesNothing) {
    ScriptedWebGet& web = ScriptedWebGet::Install();
    GameVersionCheck::Start("com.game", "en");
    Frames(39 * 10);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), -1);
    Frames(12);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), 0);
    web.Answer(StorePage("Current Version", "99.0"));
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), 0);
}

TEST_F(VersionCheckTest, TheCheckOutlivesAScreenChange) {
    ScriptedWebGet& web = ScriptedWebGet::Install();
    Scene::current().createObject("LoaderThing");
    GameVersionCheck::Start("com.game", "en");
    Frames(1);
    Scene::current().changeScreen();
    Frames(2);
    web.Answer(StorePage("Current Version", "99.0"));
    Frames(2);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), 1);
}

TEST_F(VersionCheckTest, WithoutANetworkServiceTheCheckEndsWithZero) {
    Debug::Capture log;
    GameVersionCheck::Start("com.game", "en");
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", 5), 0);
    EXPECT_TRUE(log.contains("GET " + VersionRequestGoogle::GooglePlayStoreUrl + "com.game&hl=en"));
}

}  // namespace
