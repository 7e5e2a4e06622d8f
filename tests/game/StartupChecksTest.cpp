#include "game/EngineFixture.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "saves/SaveLoad.h"
#include "ui/DialogYesNo.h"
#include "ui/NotificationView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using StartupChecksTest = EngineFixture;

TEST_F(StartupChecksTest, TheStoreUpdateIsOfferedOnceTheVersionCheckHasAnsweredOverTheTitleMenu) {
    Debug::Capture capture;
    ui->ShowMenu();
    Frames(5);
    EXPECT_TRUE(capture.contains("Analytics: app open"));
    EXPECT_FALSE(ui->dialogYesNoView->isOn());
    Prefs::SetInt("NeedGameUpdate", 1);
    Frames(1);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, Localization::StringForKey("newVersionInStore_Title"));
    ui->dialogYesNoView->No();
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
    ui->ShowMenu();
    Frames(2);
    EXPECT_FALSE(ui->dialogYesNoView->isOn());
    ASSERT_TRUE(ui->notificationView->isOn());
    EXPECT_EQ(ui->notificationView->header, Localization::StringForKey("needUpdateGPS_Title"));
}

TEST_F(StartupChecksTest, TheStoreUpdateWaitsWhileNoTitleMenuIsOnScreen) {
    Prefs::SetInt("NeedGameUpdate", 1);
    Frames(3);
    EXPECT_FALSE(ui->dialogYesNoView->isOn());
    ui->ShowMenu();
    Frames(1);
    EXPECT_TRUE(ui->dialogYesNoView->isOn());
}

TEST_F(StartupChecksTest, TheOldSavesNoticeWaitsForTheTitleMenuAndShowsOnce) {
    std::filesystem::create_directories(SaveLoad::savesPath().parent_path());
    std::ofstream(SaveLoad::savesPath(), std::ios::binary) << "broken";
    SaveLoad::InitFromBinary();
    Prefs::SetInt("NeedGameUpdate", 0);
    Frames(3);
    EXPECT_FALSE(ui->notificationView->isOn());
    ui->ShowMenu();
    Frames(1);
    ASSERT_TRUE(ui->notificationView->isOn());
    EXPECT_EQ(ui->notificationView->text, Localization::StringForKey("savesUnreadable_Text"));
    ui->notificationView->ForceHide();
    SaveLoad::TellOfUnreadableSaves();
    EXPECT_FALSE(ui->notificationView->isOn());
}

}  // namespace
