/*
 * Checks how the manager hands data to its windows, orders them, reports on them and picks scale
 * and pictures. MakeManager puts a new UIManager on a scene object, and the tests then call it
 * directly and read its public fields. Scale, build info and the tutorial switch are static, so
 * they belong to the whole process and not to one manager.
 */
#include "ui/UIManager.h"

#include "config/BuildInfo.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "player/LogManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/BookkeeperView.h"
#include "ui/LogView.h"
#include "ui/NotificationView.h"
#include "ui/turn/BankView.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

UIManager* MakeManager() {
    return Scene::current().createObject("UI")->addComponent<UIManager>();
}

TEST(UIManager, ShowEventOffersACopyOrANewEmptyCard) {
    auto* ui = MakeManager();
    auto card = std::make_shared<Card>("биплан");
    card->setPrice(-500);
    ui->ShowEvent(card);
    EXPECT_TRUE(ui->eventView->isOn());
    ASSERT_NE(ui->eventView->card, nullptr);
    // The window must work on its own card: setting the copy's price to -1 leaves the original at
    // -500. Sharing the pointer would let an edit in the window change the card passed in.
    EXPECT_NE(ui->eventView->card, card);
    EXPECT_EQ(ui->eventView->card->id(), "биплан");
    ui->eventView->card->setPrice(-1);
    EXPECT_EQ(card->price(), -500);

    // Null is a valid argument here and gives a blank card of category Other with duration 0, so
    // the window still has a card to work on.
    ui->ShowEvent(nullptr);
    ASSERT_NE(ui->eventView->card, nullptr);
    EXPECT_EQ(ui->eventView->card->category, CardCategory::Other);
    EXPECT_EQ(ui->eventView->card->duration, 0);
}

TEST(UIManager, HoldsAllThirtyWindowFields) {
    auto* ui = MakeManager();
    // The editor's education kind picker among them.
    EXPECT_EQ(ui->AllWindows().size(), 30u);  // and the game log's and the turn banner's fader panels
    for (BaseView* view : ui->AllWindows())
        EXPECT_NE(view, nullptr);
    EXPECT_NE(ui->turnMessageView, nullptr);
    // The log view lives on an object of its own, apart from the manager's. The manager's logView
    // is checked only after that object exists and a frame has run.
    GameObject* log = Scene::current().createObject("Log");
    log->addComponent<LogManager>();
    log->addComponent<LogView>();
    Scene::current().step(0.025);
    EXPECT_NE(ui->logView, nullptr);
}

TEST(UIManager, AWindowAskedToTheFrontWhileOffIsLoggedAndTheLastTwentyNamesKept) {
    auto* ui = MakeManager();
    Debug::Capture capture;
    // These 25 requests and the one for eventView make 26 names. The list must end up at exactly
    // kTempWindowsDataKept, with the newest name at the back.
    for (int i = 0; i < 25; ++i)
        ui->ActivateView(*ui->notificationView);
    EXPECT_TRUE(capture.contains("Trying to activate window that not visible: NotificationView"));
    ui->ActivateView(*ui->eventView);
    ASSERT_EQ(ui->tempWindowsData.size(), UIManager::kTempWindowsDataKept);
    EXPECT_EQ(ui->tempWindowsData.back(), "EventView");
    EXPECT_EQ(ui->tempWindowsData.front(), "NotificationView");
    const std::string report = ui->DebugGetOpenWindows();
    EXPECT_NE(report.find("--- WindowsData ---\nNotificationView\n"), std::string::npos);
}

TEST(UIManager, TheTutorialKeepsWindowsWhereTheyAreButTheDialogsShowsStillComeToTheFront) {
    auto* ui = MakeManager();
    ui->notificationView->BaseView::Show();
    ui->eventView->BaseView::Show();
    // With the tutorial on, ActivateView leaves the stamp of a visible window unchanged.
    // ShowDialogYesNo must still raise its dialog, or a question could open behind the windows
    // already up.
    TutorialManager::TutorialEnabled = true;
    const int64_t before = ui->notificationView->frontStamp();
    ui->ActivateView(*ui->notificationView);
    EXPECT_EQ(ui->notificationView->frontStamp(), before);
    ui->ShowDialogYesNo(Wording("?"), Wording("?"), [](bool) {});
    EXPECT_GT(ui->dialogYesNoView->frontStamp(), ui->eventView->frontStamp());
}

TEST(UIManager, TheOpenWindowsReportListsTheOnesOnInItsOrder) {
    auto* ui = MakeManager();
    ui->eventView->BaseView::Show();
    ui->bankView->BaseView::Show();
    ui->bookKeeper->BaseView::Show();
    // The windows were shown as event, bank, bookkeeper, yet the bank comes first: the report
    // keeps its own order, not that of opening.
    EXPECT_EQ(ui->DebugGetOpenWindows(),
              "BankView [Tab: Loan]\nEventView [Card: None, optionIndex: 0]\nBookkeeperView [Card: None, Mode: ?]\n");
}

struct ScaleCase {
    float dpi;
    float scale;
};

// The threshold is inclusive: 199 dpi still gives scale 1, and 200 gives 2.
class UIManagerScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(UIManagerScale, TwoHundredDpiOrMoreIsTheHighDefinitionScale) {
    BuildInfo info = BuildInfo::Desktop();
    info.dpi = GetParam().dpi;
    // Must come before MakeManager, since the scale checked below is the one in force once the
    // manager has been made with this dpi.
    BuildInfo::Set(info);
    MakeManager();
    EXPECT_FLOAT_EQ(UIManager::scale, GetParam().scale);
    EXPECT_EQ(UIManager::isHD(), GetParam().scale == 2);
}

INSTANTIATE_TEST_SUITE_P(Dpi, UIManagerScale,
                         testing::Values(ScaleCase{96, 1}, ScaleCase{199, 1}, ScaleCase{200, 2}, ScaleCase{326, 2}));

TEST(UIManager, AMissingEventPictureFallsBackToTheDefaultAndAnyOtherToNone) {
    auto* ui = MakeManager();
    ui->eventImages = {"Sprites/Events/car", "Sprites/Events/house"};
    ui->dreamImages = {"Sprites/Dreams/yacht"};
    // Looked up by the last part of the path: "house" finds "Sprites/Events/house". On a miss the
    // list passed in decides the result, so "plane" gives the default picture for eventImages and
    // nullopt for dreamImages.
    EXPECT_EQ(ui->GetImageByName("house", ui->eventImages), "Sprites/Events/house");
    EXPECT_EQ(ui->GetImageByName("plane", ui->eventImages), ui->eventDefaultImage);
    EXPECT_EQ(ui->GetImageByName("yacht", ui->dreamImages), "Sprites/Dreams/yacht");
    EXPECT_EQ(ui->GetImageByName("plane", ui->dreamImages), std::nullopt);
}

}  // namespace
