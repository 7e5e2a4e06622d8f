#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/BoardDefinition.h"
#include "game/GameManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class GameManagerTest : public testing::Test {
protected:
    void SetUp() override { Scene::resetCurrent(); }
    void TearDown() override { Scene::resetCurrent(); }

    static GameManager& ManagerWithCells(int cells) {
        Scene::resetCurrent();
        GameManager* manager = Scene::current().createObject("Managers")->addComponent<GameManager>();
        manager->boardCells.assign(static_cast<std::size_t>(cells), BoardCell{"Routine"});
        return *manager;
    }
};

TEST_F(GameManagerTest, MonthOfACellStaysInsideTheTwelveMonths) {
    struct Case {
        int cells;
        int cellIndex;
        std::optional<int32_t> month;
    };
    const Case cases[] = {
        {96, 0, 0},
        {96, 7, 0},
        {96, 8, 1},
        {96, 95, 11},
        {96, 96, std::nullopt},
        {96, -1, std::nullopt},
        // The cells left over past the twelfth month have no month.
        {100, 95, 11},
        {100, 96, std::nullopt},
        {100, 99, std::nullopt},
        // Too small a board has no months at all.
        {11, 0, std::nullopt},
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const GameManager& manager = ManagerWithCells(c.cells);
        EXPECT_EQ(manager.MonthForCellIndex(c.cellIndex), c.month) << c.cells << " cells, cell " << c.cellIndex;
    }
    EXPECT_EQ(ManagerWithCells(96).cellsInMonth(), 8);
    EXPECT_EQ(ManagerWithCells(100).cellsInMonth(), 8);
}

TEST_F(GameManagerTest, FirstPlayerIsTheFirstInTurnOrder) {
    GameManager& manager = ManagerWithCells(96);
    EXPECT_EQ(GameManager::instance(), &manager);
    EXPECT_EQ(manager.firstPlayer(), nullptr);
    EXPECT_EQ(manager.currentPlayerScript, nullptr);
}

TEST_F(GameManagerTest, ReadsThePackagedBoardWhenCreated) {
    Debug::Capture capture;
    const GameManager* manager = Scene::current().createObject("Managers")->addComponent<GameManager>();
    EXPECT_EQ(manager->cellCount(), 96);
    EXPECT_EQ(manager->boardCells.front().event, "Month");
    EXPECT_TRUE(capture.lines().empty());
}

TEST(BoardDefinitionTest, ReadsTheCellsOrLogsWhyNot) {
    const auto cells = BoardDefinition::Parse(R"({"cells": ["Month", "Weekend",]})");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].event, "Weekend");

    const char* broken[] = {"{}", R"({"cells": 96})", R"({"cells": ["Month", 3]})", "not json"};
    for (const char* text : broken) {
        Debug::Capture capture;
        EXPECT_TRUE(BoardDefinition::Parse(text).empty()) << text;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Board definition")) << text;
    }
}

}  // namespace
