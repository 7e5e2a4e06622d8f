/*
 * Steps a game through frames and checks which startup notices appear over the title menu. Integer
 * preferences say what is due, the screen's menuOn flag says whether it may be shown, and the
 * recorded requests show what was asked. Answering the update offer writes back to the
 * preferences, so the flag doubles as memory of the answer.
 */
#include "game/EngineFixture.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "saves/SaveLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using StartupChecksTest = EngineFixture;

TEST_F(StartupChecksTest, TheStoreUpdateIsOfferedOnceTheVersionCheckHasAnsweredOverTheTitleMenu) {
    Debug::Capture capture;
    screen->menuOn = true;
    // The update flag has not been set by the test yet, so five frames with the menu on ask
    // nothing; one frame after it becomes 1 the offer is there.
    Frames(5);
    EXPECT_TRUE(capture.contains("Analytics: app open"));
    EXPECT_TRUE(screen->asked.empty());
    Prefs::SetInt("NeedGameUpdate", 1);
    Frames(1);
    ASSERT_EQ(screen->asked,
              std::vector<std::string>{"yes/no " + Localization::StringForKey("newVersionInStore_Title")});
    screen->yesNoAnswer(false);
    // The fallback of -1 differs from the expected 0, so a missing key fails the check too.
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", -1), 0);
    EXPECT_FALSE(capture.contains("market://details?id="));
}

TEST_F(StartupChecksTest, YesToTheUpdateOpensTheStorePage) {
    Debug::Capture capture;
    game->OnGameUpdateClosed(true);
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", -1), 0);
    EXPECT_TRUE(capture.contains("market://details?id="));
}

TEST_F(StartupChecksTest, NoStoreUpdateOfferedWhenNoneIsNewerAndTheServicesNoticeShowsWhenAsked) {
    Prefs::SetInt("NeedGameUpdate", 0);
    Prefs::SetInt("NeedUpdateGPS", 1);
    screen->menuOn = true;
    Frames(2);
    EXPECT_EQ(screen->asked,
              std::vector<std::string>{"notification " + Localization::StringForKey("needUpdateGPS_Title")});
}

TEST_F(StartupChecksTest, TheStoreUpdateWaitsWhileNoTitleMenuIsOnScreen) {
    Prefs::SetInt("NeedGameUpdate", 1);
    Frames(3);
    EXPECT_TRUE(screen->asked.empty());
    screen->menuOn = true;
    Frames(1);
    ASSERT_EQ(screen->asked.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(screen->asked.front().rfind("yes/no ", 0), 0u);
}

TEST_F(StartupChecksTest, TheDamagedSavesNoticeWaitsForTheTitleMenuAndShowsOnce) {
    std::filesystem::create_directories(SaveLoad::savesPath().parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before the load reads them. Its folder must exist first, as a stream creates none.
    std::ofstream(SaveLoad::savesPath(), std::ios::binary) << "broken";
    SaveLoad::InitFromBinary();
    Prefs::SetInt("NeedGameUpdate", 0);
    Frames(3);
    EXPECT_TRUE(screen->asked.empty());
    screen->menuOn = true;
    Frames(1);
    ASSERT_EQ(screen->asked,
              std::vector<std::string>{"notification " + Localization::StringForKey("fileSetAside_Title")});
    screen->asked.clear();
    SaveLoad::InitFromBinary();
    Frames(3);
    EXPECT_TRUE(screen->asked.empty());
}

}  // namespace
