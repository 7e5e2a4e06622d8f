/*
 * Checks how GameManager divides its cells into twelve months, what it reports before anyone is
 * seated, and the board it loads by itself on creation. Month lookups run on boards of plain cells
 * in sizes the game would not build, to reach the edges of the division.
 */
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/EventMonth.h"
#include "game/GameManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class GameManagerTest : public testing::Test {
protected:
    // The manager and the current player are reached through statics, so each test starts and ends
    // with a fresh scene.
    void SetUp() override { Scene::resetCurrent(); }
    void TearDown() override { Scene::resetCurrent(); }

    // Replaces the scene on each call, so a reference from an earlier call must no longer be used.
    // The cells are cleared first because a new manager has already read the packaged board.
    static GameManager& ManagerWithCells(int cells) {
        Scene::resetCurrent();
        GameManager* manager = Scene::current().createObject("Managers")->addComponent<GameManager>();
        manager->boardCells.clear();
        for (int i = 0; i < cells; ++i)
            manager->boardCells.push_back(Scene::current().createObject("Cell")->addComponent<BoardCell>());
        return *manager;
    }
};

TEST_F(GameManagerTest, MonthOfACellStaysInsideTheTwelveMonths) {
    struct Case {
        int cells;
        int cellIndex;
        std::optional<int32_t> month;
    };
    // A month is a twelfth of the board, rounded down: 100 / 12 = 8, so the months cover cells 0
    // to 95 and cells 96 to 99 belong to none. With 11 cells the length is 0, which must give no
    // month instead of a division by zero.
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
    EXPECT_EQ(GameManager::CurrentPlayer(), nullptr);
}

TEST_F(GameManagerTest, ReadsThePackagedBoardWhenCreated) {
    Debug::Capture capture;
    const GameManager* manager = Scene::current().createObject("Managers")->addComponent<GameManager>();
    EXPECT_EQ(manager->cellCount(), 96);
    EXPECT_EQ(manager->GetCellInfo(0), "EventMonth");
    for (int32_t cell = 0; cell < manager->cellCount(); ++cell) {
        const EventMonth* month = manager->boardCells[static_cast<std::size_t>(cell)]->monthEvent();
        // Each eighth cell opens a month, numbered from 1: cell 16 carries month 3, and cell 17
        // has no month event and counts as 0.
        EXPECT_EQ(month ? month->month : 0, cell % 8 == 0 ? cell / 8 + 1 : 0) << "cell " << cell;
    }
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
