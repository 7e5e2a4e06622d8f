/*
 * Checks the window that picks a board look: paging, what Done commits, what closing with Escape
 * leaves alone, and when a new party is offered the window at all. SetUp swaps the loaded looks
 * for a list of three and puts Night on the table, so a test starts in the middle of the list.
 * Tests then open the window, press its buttons by object name, and read the outcome from the
 * settings, the current board and the settings file. Time is stepped after opening, before the
 * first click.
 */
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "config/Localization.h"
#include "config/SavedSettings.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "game/BoardsManager.h"
#include "shell/BoardFieldsSelector.h"
#include "ui/InputRecord.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace {

// Three looks of our own; none has a preview sprite.
constexpr const char* kLooks = R"({"Boards": [
    {"Id": "Meadow", "NameKey": "boardDefaultName", "DescriptionKey": "boardDefaultDescription",
     "Background": "#2E5E4E", "Preview": "Sprites/BoardPreviews/Meadow", "Cells": {"Month": "#E8C547"}},
    {"Id": "Night", "NameKey": "boardEveningName", "DescriptionKey": "boardEveningDescription",
     "Background": "#1E2A3A", "Cells": {"Month": "#F2B134"}},
    {"Id": "Sand", "NameKey": "boardDefaultName", "DescriptionKey": "boardDefaultDescription",
     "Background": "#C2A36B", "Cells": {"Month": "#112233"}}
]})";

class BoardFieldsSelectorTest : public ScreenFixture {
protected:
    // The base set-up has to run first, since the managers are fetched after it. The board's name
    // is set before InstantiateBoard, which puts the look of that name on the table.
    void SetUp() override {
        ScreenFixture::SetUp();
        looks = BoardsManager::instance();
        looks->_boardsData = BoardsData::Parse(kLooks);
        ASSERT_EQ(looks->_boardsData.Boards.size(), 3u);
        settings = SettingsManager::instance();
        settings->boardField = "Night";
        looks->InstantiateBoard();
    }
    BoardFieldsSelector& view() const { return *ui->boardFieldsSelector; }
    void Click(const char* name) const {
        // The search starts at this window's root, so a button of the same name in another window
        // is not hit.
        QTest::mouseClick(view().root()->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // A selected index of -1 becomes a huge unsigned number, and at() throws on it instead of
    // reading outside the list.
    std::string Shown() const { return view().boards().at(static_cast<std::size_t>(view().selectedFieldIndex())).Id; }
    void Open(std::function<void()> onClosed = [] {}) {
        ui->ShowBoardsSelector(std::move(onClosed));
        StepSeconds(0.6);
    }

    // Both are fetched once in SetUp. After a test rebuilds the scene they may no longer be the
    // current instances, so ask instance() again there.
    BoardsManager* looks = nullptr;
    SettingsManager* settings = nullptr;
};

// The looks stand in the order Meadow 0, Night 1, Sand 2. From Night, two steps forward give 2 and
// then wrap to 0; one step back wraps to 2, and two more give 1 and 0.
TEST_F(BoardFieldsSelectorTest, PagingWrapsAtBothEnds) {
    Open();
    EXPECT_EQ(Shown(), "Night");
    Click("Next");
    EXPECT_EQ(Shown(), "Sand");
    Click("Next");
    EXPECT_EQ(Shown(), "Meadow");
    Click("Prev");
    EXPECT_EQ(Shown(), "Sand");
    Click("Prev");
    Click("Prev");
    EXPECT_EQ(Shown(), "Meadow");
    // Sand has the same name key, so this label alone could not tell the two apart; the id checked
    // above does.
    EXPECT_EQ(view().root()->findChild<QLabel*>("FieldName")->text().toStdString(),
              Localization::StringForKey("boardDefaultName"));
}

TEST_F(BoardFieldsSelectorTest, DoneWithTheSwitchOnPutsTheBoardOnTheTableAndWritesTheSettings) {
    int closed = 0;
    Open([&] { ++closed; });
    Click("Next");
    // The switch means "do not show again": turning it on makes showBoardsSelector false.
    QTest::mouseClick(view().noShowToggle(), Qt::LeftButton);
    Click("Done");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(settings->boardField, "Sand");
    EXPECT_FALSE(settings->showBoardsSelector);
    ASSERT_NE(looks->_currentBoard, nullptr);
    EXPECT_EQ(looks->_currentBoard->Id, "Sand");
    // This colour belongs to Sand alone, so it shows that the cells follow the new look and not
    // just the board's id.
    EXPECT_EQ(looks->CellColor("Month").toQColor(), QColor("#112233"));
    // Read back from disk with no frame stepped since the click, so Done has to write the file at
    // once.
    const std::optional<SavedSettings> saved = StateFile::Read<SavedSettings>(DataFolder::Path() / "settings.dat");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->boardField, "Sand");
    EXPECT_FALSE(saved->showBoardsSelector);
    EXPECT_TRUE(saved->boardChosen);
    // A restart in the other language keeps the board chosen.
    StepSeconds(0.6);
    // Dropping the scene and building it again stands in for the restart.
    Scene::resetCurrent();
    BuildScene();
    EXPECT_EQ(SettingsManager::instance()->boardField, "Sand");
}

TEST_F(BoardFieldsSelectorTest, ABoardFieldNamingNoBoardShowsTheFirstAndAMissingPreviewIsLoggedOnce) {
    settings->boardField = "Gone";
    Debug::Capture log;
    Open();
    EXPECT_EQ(Shown(), "Meadow");
    EXPECT_TRUE(log.contains("no board 'Gone'"));
    EXPECT_TRUE(view().root()->findChild<QLabel*>("FieldPreview")->pixmap().isNull());
    // Opened after the first showing, so it holds only what paging logs. Three steps forward from
    // Meadow pass Night and Sand and return to Meadow, whose preview is missing a second time
    // without a second line.
    Debug::Capture again;
    Click("Next");
    Click("Next");
    Click("Next");
    EXPECT_FALSE(again.contains("no preview Sprites/BoardPreviews/Meadow")) << "logged once";
    EXPECT_TRUE(log.contains("no preview Sprites/BoardPreviews/Meadow"));
    EXPECT_TRUE(SaveScreenshot(canvas(), "BoardFieldsSelector_noPreview"));
}

TEST_F(BoardFieldsSelectorTest, AnEmptyListLogsAndClosesAtOnceWithItsCallback) {
    looks->_boardsData.Boards.clear();
    int closed = 0;
    Debug::Capture log;
    ui->ShowBoardsSelector([&] { ++closed; });
    // No frame is stepped before this: the callback has to run inside the call, or a caller
    // waiting for the window to close would never go on.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view().isOn());
    EXPECT_TRUE(log.contains("no board looks"));
}

TEST_F(BoardFieldsSelectorTest, ClosingWithoutDoneChangesNothing) {
    int closed = 0;
    Open([&] { ++closed; });
    Click("Next");
    QTest::mouseClick(view().noShowToggle(), Qt::LeftButton);
    // The key goes into the input record and is acted on when a frame runs, so one frame follows
    // before anything is checked.
    InputRecord::Current().KeyPressed(Qt::Key_Escape);
    InputRecord::Current().KeyReleased(Qt::Key_Escape);
    StepFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view().isOn());
    EXPECT_EQ(settings->boardField, "Night");
    EXPECT_TRUE(settings->showBoardsSelector);
    EXPECT_EQ(looks->_currentBoard->Id, "Night");
    // The absent file shows that opening, paging, switching and closing wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(DataFolder::Path() / "settings.dat"));
}

TEST_F(BoardFieldsSelectorTest, ANewPartyOffersTheSelectorOnlyWhileTheSwitchSaysSo) {
    int started = 0;
    // The party's start is the callback. It waits at 0 while the window is open, runs once on
    // Done, and with the switch off runs at once without a window, giving 2.
    ui->OfferBoardsSelector([&] { ++started; });
    EXPECT_TRUE(view().isOn());
    EXPECT_EQ(started, 0);
    StepSeconds(0.6);
    Click("Done");
    EXPECT_EQ(started, 1);
    StepSeconds(0.6);
    settings->showBoardsSelector = false;
    ui->OfferBoardsSelector([&] { ++started; });
    EXPECT_FALSE(view().isOn());
    EXPECT_EQ(started, 2);
}

}  // namespace
