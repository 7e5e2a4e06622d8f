/*
 * Runs one check at three window sizes: with a two-player party under way, the current player's
 * token must lie inside the board's viewport and the HUD inside the window layer. The screen is
 * made in the test body, because its size is the test's parameter, and the teardown resets the
 * scene before destroying it. A screenshot named after the size is saved at the end.
 */
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/Screenshots.h"
#include "ui/HudPanel.h"
#include "ui/UIManager.h"
#include "ui/board/BoardView.h"
#include "ui/board/GameScreen.h"
#include "ui/board/TokenItem.h"
#include "ui/board/WindowLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 40.0;

struct Size {
    int width;
    int height;
};

class GameScreenSizesTest : public testing::TestWithParam<Size> {
protected:
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }
    std::unique_ptr<GameScreen> screen;
};

// Two humans of the packaged characters, once the board has glided to the first of them.
TEST_P(GameScreenSizesTest, TheBoardShowsTheCurrentTokenAndTheHudFitsTheScreen) {
    const Size size = GetParam();
    screen = MakeGameScreen(size.width, size.height);
    screen->StartHumanParty(2);
    // 160 frames of 1/40 second give the board 4 seconds of game time to reach the token.
    for (int frame = 0; frame < 160; ++frame)
        Scene::current().step(kFrame);
    ASSERT_NE(GameManager::CurrentPlayer(), nullptr);
    const BoardView& board = *screen->boardView();
    const TokenItem* token = board.tokenOf(GameManager::CurrentPlayer());
    ASSERT_NE(token, nullptr);
    // The token's position is mapped from the scene to viewport pixels, so the check is on that
    // one point and not on the token's whole outline.
    EXPECT_TRUE(board.viewport()->rect().contains(board.mapFromScene(token->pos())));
    const HudPanel* hud = UIManager::instance()->hud();
    EXPECT_TRUE(screen->windowLayer()->rect().contains(hud->geometry()));
    EXPECT_TRUE(
        SaveScreenshot(*screen, "gameScreen_" + std::to_string(size.width) + "x" + std::to_string(size.height)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameScreenSizesTest,
                         testing::Values(Size{1024, 600}, Size{1280, 720}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // The name becomes part of the test's name, such as 1024x600, and
                             // googletest accepts only letters, digits and underscores there.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
