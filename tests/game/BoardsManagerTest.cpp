/*
 * Checks how board looks are read from JSON and how the one named in the settings is chosen. The
 * fixture writes the looks and sets the choice before it adds the boards manager, because the
 * tests expect a current board as soon as that call returns. Captured log messages show which
 * entries or choices were rejected.
 */
#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/BoardsManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The second look has no id, so it cannot be chosen.
constexpr const char* kLooks = R"({
    "Boards": [
        {"Id": "Default", "NameKey": "boardDefaultName", "Cells": {"Month": "#E8C547"}},
        {"NameKey": "nameless"},
        {"Id": "Night", "DescriptionKey": "nightText", "Background": "#101020", "Cells": {"Month": "#000000", "News": "not a colour"}},
    ]
})";

class BoardsManagerTest : public testing::Test {
protected:
    BoardsManager* Looks(const std::string& boardField) {
        resources.write("Database/boards.json", kLooks);
        GameObject* managers = Scene::current().createObject("Managers");
        managers->addComponent<SettingsManager>()->boardField = boardField;
        return managers->addComponent<BoardsManager>();
    }
    TemporaryResources resources;
};

TEST_F(BoardsManagerTest, ReadsEveryLookWithAnIdInFileOrder) {
    Debug::Capture capture;
    const std::vector<BoardData> looks = BoardsData::Parse(kLooks).Boards;
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].Id, "Default");
    EXPECT_EQ(looks[0].NameKey, "boardDefaultName");
    EXPECT_EQ(looks[1].Id, "Night");
    EXPECT_EQ(looks[1].DescriptionKey, "nightText");
    // Night lists two colours, but the News value does not parse, so it is dropped with a warning
    // and only Month is left.
    EXPECT_EQ(looks[1].CellColors.size(), 1u);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "has no id"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "News"));
}

TEST_F(BoardsManagerTest, TheChosenLookIsMadeAndAnUnknownChoiceFallsBackToTheFirst) {
    struct Case {
        const char* boardField;
        const char* look;
    };
    for (const Case c :
         {Case{"Night", "Night"}, Case{"Default", "Default"}, Case{"night", "Default"}, Case{"", "Default"}}) {
        Debug::Capture capture;
        const BoardsManager* boards = Looks(c.boardField);
        ASSERT_NE(boards->_currentBoard, nullptr) << c.boardField;
        EXPECT_EQ(boards->_currentBoard->Id, c.look) << c.boardField;
        // A warning is due exactly when the look made differs from the choice: "night" gives
        // Default, since ids match by case, and warns; "Night" gives itself and does not.
        EXPECT_EQ(capture.containsAt(Debug::Level::Warning, "the first one is used"),
                  std::string(c.look) != c.boardField)
            << c.boardField;
        // Without a new scene, the managers of this round would still be there when Looks adds the
        // next pair.
        Scene::resetCurrent();
    }
}

TEST_F(BoardsManagerTest, SwitchingTakesTheNewChoice) {
    BoardsManager* boards = Looks("Default");
    SettingsManager::instance()->boardField = "Night";
    boards->SwitchBoard();
    ASSERT_NE(boards->_currentBoard, nullptr);
    EXPECT_EQ(boards->_currentBoard->Id, "Night");
    EXPECT_EQ(boards->CellColor("Month"), (Color{0, 0, 0, 1}));
    // A kind the look gives no colour stays white.
    EXPECT_EQ(boards->CellColor("News"), (Color{1, 1, 1, 1}));
}

TEST_F(BoardsManagerTest, WithoutLooksNothingIsMadeAndCellsStayWhite) {
    // Boards is a number here instead of a list, which leaves no current board; colour lookups
    // must still work without one.
    resources.write("Database/boards.json", R"({"Boards": 3})");
    Debug::Capture capture;
    const BoardsManager* boards = Scene::current().createObject("Boards")->addComponent<BoardsManager>();
    EXPECT_EQ(boards->_currentBoard, nullptr);
    EXPECT_EQ(boards->CellColor("Month"), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Board looks"));
}

}  // namespace
