/*
 * Runs application start-up one frame at a time on a game screen that is not yet built, and checks
 * what each stage leaves behind: the loader's face, the title menu, the stored answers of the
 * checks, the notice about a file and the log. A test opens the loader with AppStart and then
 * steps the current scene through Frames, so the frame numbers in the assertions are counts of
 * real steps. Scene, ShellServices and Prefs are reached through statics, so a replacement such as
 * a scripted check has to be in place before the loader opens, and TearDown resets the scene and
 * the services.
 */
#include "config/FakeDisplay.h"
#include "config/FileProblemText.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "shell/AppStart.h"
#include "shell/AttributionStarter.h"
#include "shell/IDependencyCheck.h"
#include "shell/LoaderScreen.h"
#include "shell/SceneLoader.h"
#include "shell/ShellServices.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/Screenshots.h"
#include "ui/NotificationView.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QCoreApplication>

#include <filesystem>
#include <memory>

namespace {

// One step is 0.025 s, matching the 40 frames per second expected of FrameDriver below, so
// Frames(40) plays one second of scene time.
constexpr double kFrame = 1.0 / 40.0;

// Reports what the test says, when the test says.
class ScriptedDependencyCheck : public IDependencyCheck {
public:
    void CheckAndFixDependencies(std::function<void(int32_t)> onCompleted) override {
        // Kept instead of called, so the check stays open as long as a test likes. The function is
        // empty until start-up asks for the check, and calling an empty std::function throws,
        // hence the assertion before its use.
        callback = std::move(onCompleted);
    }
    std::function<void(int32_t)> callback;
};

class AppStartTest : public testing::Test {
protected:
    void SetUp() override { screen = MakeUnbuiltGameScreen(1280, 720); }
    // The screen goes last because the loader was opened on a reference to it and must not outlive
    // it.
    void TearDown() override {
        Scene::resetCurrent();
        ShellServices::Reset();
        screen.reset();
    }
    static void Frames(int count) {
        // As the app's event loop does between frames: paints among them.
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents();
            Scene::current().step(kFrame);
        }
    }
    // The manager does not exist while the loader is up, so the pointer is tested before the menu
    // is asked.
    static bool MenuOn() { return UIManager::instance() && UIManager::instance()->MenuIsOn(); }

    std::unique_ptr<GameScreen> screen;
};

TEST_F(AppStartTest, TheLoaderDrawsItsTitleThenTheGameScreenOpensOnTheTitleMenu) {
    SceneLoader* loader = AppStart::OpenLoader(*screen);
    // A QPointer turns null when its widget is deleted, so the later check can accept a loader
    // screen that is gone or merely hidden.
    QPointer<LoaderScreen> face = loader->screen;
    Frames(1);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->drawnWithTexts());
    EXPECT_FALSE(face->findChild<QLabel*>("LoaderTitle")->text().isEmpty());
    EXPECT_FALSE(face->findChild<QLabel*>("LoaderLine")->text().isEmpty());
    EXPECT_EQ(UIManager::instance(), nullptr);
    EXPECT_EQ(FrameDriver::TargetFrameRate(), 40);
    EXPECT_FALSE(FrameDriver::RunInBackground());
    EXPECT_TRUE(SaveScreenshot(*screen, "Loader"));
    int frames = 1;
    // Counting starts at 1 for the frame already stepped: a menu that appears on the third further
    // frame ends the loop with 4. The bound of 40 turns a menu that never opens into a failure
    // instead of a hang.
    for (; frames < 40 && !MenuOn(); ++frames)
        Frames(1);
    ASSERT_TRUE(MenuOn());
    EXPECT_LE(frames, 6);
    EXPECT_EQ(Scene::current().find<SceneLoader>(), nullptr);
    EXPECT_NE(Scene::current().find<AttributionStarter>(), nullptr);
    EXPECT_TRUE(face.isNull() || !face->isVisible());
    Frames(22);
    EXPECT_TRUE(SaveScreenshot(*screen, "TitleMenu"));
}

TEST_F(AppStartTest, TheChecksEndWithTheirAnswersWrittenAndStartUpNeverWaitsOnThem) {
    auto check = std::make_unique<ScriptedDependencyCheck>();
    // Taken before the move: the object keeps its address when ownership passes to ShellServices,
    // so the test can still reach the callback.
    ScriptedDependencyCheck& dependencies = *check;
    ShellServices::SetDependencyCheck(std::move(check));
    // With the key removed, HasKey below can be true only if this run wrote it.
    Prefs::DeleteKey("NeedUpdateGPS");
    AppStart::OpenLoader(*screen);
    Frames(8);
    EXPECT_TRUE(MenuOn());
    EXPECT_FALSE(Prefs::HasKey("NeedUpdateGPS"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", -1), 0);
    ASSERT_TRUE(dependencies.callback);
    Debug::Capture log;
    // The answer arrives between two frames. It may reach the preferences only when the next frame
    // runs, where status 2 is stored as 1.
    dependencies.callback(2);
    EXPECT_FALSE(Prefs::HasKey("NeedUpdateGPS")) << "written on the frame loop";
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("NeedUpdateGPS", 0), 1);
    EXPECT_TRUE(log.contains("status 2"));
}

TEST_F(AppStartTest, StoredPreferencesThatCannotBeWrittenAreToldOnceOnTheTitleMenu) {
    // A folder where prefs.ini should be: the checks' answers the start stores cannot be written.
    std::filesystem::create_directory(DataFolder::Path() / "prefs.ini");
    AppStart::OpenLoader(*screen);
    Frames(40);
    // The notice stands over the title menu, which comes back when it is closed.
    NotificationView& notice = *UIManager::instance()->notificationView;
    ASSERT_TRUE(notice.isOn());
    // Compared with the text built for the same file, trouble and cause, so the check holds in
    // whichever language is current.
    EXPECT_EQ(notice.text, FileProblemText::Text({DataFolder::Path() / "prefs.ini",
                                                  FileRecord::Trouble::NotWritten,
                                                  FileCause::Folder,
                                                  FileRefusal::TooManyBytes,
                                                  {}}));
    QTest::mouseClick(notice.doneButton(), Qt::LeftButton);
    Frames(40);
    EXPECT_FALSE(notice.isOn());
    EXPECT_TRUE(MenuOn());
    // Still failing: nothing more is told.
    Prefs::SetInt("DivDebug", 1);
    Frames(40);
    EXPECT_FALSE(notice.isOn());
    // A second notice could be queued without being on view, so the queue is checked as well.
    EXPECT_EQ(notice.waiting(), 0u);
    EXPECT_TRUE(MenuOn());
}

TEST_F(AppStartTest, TheAttributionSdkStartsOnceAndItsKeyNeverReachesTheLog) {
    Debug::Capture log;
    AppStart::OpenLoader(*screen);
    Frames(8);
    int starts = 0;
    // Lines are counted, not just searched for, so a second start would give 2 and fail. The
    // capture begins before the loader opens, which puts the earliest start-up lines under the key
    // check too.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(AttributionStarter::kDeveloperKey), std::string::npos) << line.text;
        starts += line.text.find("Attribution SDK") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(starts, 1);
}

}  // namespace
