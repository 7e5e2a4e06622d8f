#include "SavesFixture.h"

#include "config/Localization.h"
#include "engine/Prefs.h"

#include "support/RecordingScreen.h"

#include <QByteArray>

#include <algorithm>
#include <filesystem>
#include <fstream>

// A save or a stored preference that cannot be written is told to the player in a notice once,
// however many frames it keeps failing, and told again when it fails after a success.
namespace {

namespace fs = std::filesystem;

class FailedWritesTest : public SavesFixture {
protected:
    void SetUp() override {
        SavesFixture::SetUp();
        caseFolder_ = qgetenv("LIFEGAME_DATA_DIR");
        AddPlayer("A", false);
    }
    void TearDown() override {
        qputenv("LIFEGAME_DATA_DIR", caseFolder_);
        SavesFixture::TearDown();
    }

    // The data folder below a plain file: nothing can be written in it, whoever runs the test.
    void BlockDataFolder() {
        const fs::path file = fs::path(caseFolder_.toStdString()) / "not a folder";
        std::ofstream(file) << "x";
        qputenv("LIFEGAME_DATA_DIR", QByteArray::fromStdString((file / "data").string()));
    }
    void UnblockDataFolder() { qputenv("LIFEGAME_DATA_DIR", caseFolder_); }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(0.025f);
    }
    int Told(const std::string& titleKey) const {
        return static_cast<int>(std::count(screen->asked.begin(), screen->asked.end(),
                                           "notification " + Localization::StringForKey(titleKey)));
    }
    void AddScreen() { screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>(); }

    RecordingScreen* screen = nullptr;

private:
    QByteArray caseFolder_;
};

TEST_F(FailedWritesTest, AnAutosaveThatCannotBeWrittenIsToldOnceWhileItFailsAndAgainAfterASuccess) {
    AddScreen();
    game->state = GameState::Waiting;
    BlockDataFolder();
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_FALSE(SaveLoad::Autosave());
        StepFrames(1);
    }
    EXPECT_EQ(Told("savesNotWritten_Title"), 1);
    EXPECT_EQ(screen->noticeText, Localization::StringForKey("savesNotWritten_Text"));

    UnblockDataFolder();
    EXPECT_TRUE(SaveLoad::Autosave());
    StepFrames(40);
    EXPECT_EQ(Told("savesNotWritten_Title"), 1);

    BlockDataFolder();
    EXPECT_FALSE(SaveLoad::Autosave());
    StepFrames(40);
    EXPECT_EQ(Told("savesNotWritten_Title"), 2);
    EXPECT_EQ(Told("prefsNotWritten_Title"), 0);
}

TEST_F(FailedWritesTest, APreferenceThatCannotBeWrittenIsToldOnceAWindowCanShowItAndAgainAfterASuccess) {
    // A folder where prefs.ini should be: the new file cannot replace it.
    const fs::path prefs = DataFolder::Path() / "prefs.ini";
    fs::create_directory(prefs);
    // At the start, before any window.
    Prefs::SetInt("NeedUpdateGPS", 0);
    StepFrames(10);
    AddScreen();
    StepFrames(10);
    EXPECT_EQ(Told("prefsNotWritten_Title"), 0);
    // The title menu is on: now a window can say it.
    screen->menuOn = true;
    for (int frame = 0; frame < 40; ++frame) {
        Prefs::SetInt("DivDebug", frame);
        StepFrames(1);
    }
    EXPECT_EQ(Told("prefsNotWritten_Title"), 1);
    EXPECT_EQ(screen->noticeText, Localization::StringForKey("prefsNotWritten_Text"));

    fs::remove(prefs);
    Prefs::SetInt("DivDebug", 1);
    StepFrames(40);
    EXPECT_EQ(Told("prefsNotWritten_Title"), 1);
    EXPECT_EQ(Prefs::GetInt("DivDebug"), 1);

    fs::remove(prefs);
    fs::create_directory(prefs);
    Prefs::SetInt("DivDebug", 2);
    StepFrames(40);
    EXPECT_EQ(Told("prefsNotWritten_Title"), 2);
    EXPECT_EQ(Told("savesNotWritten_Title"), 0);
}

}  // namespace
