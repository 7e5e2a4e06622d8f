/*
 * Builds the whole game scene in one call and checks that its managers can then be reached through
 * their static instance() calls, with the camera component on the same object as GameManager.
 */
#include "ai/AIManager.h"
#include "cards/CardsDeck.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/BoardsManager.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/LogManager.h"
#include "player/Marketplace.h"
#include "tutorial/TutorialManager.h"
#include "ui/CameraMovement.h"
#include "ui/GameScene.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSceneTest, BuildsEveryManagerOfTheGameScreenAndTheCameraOnTheGame) {
    GameScene::Build();
    // A null here ends the test at once, because the next two checks go through this pointer; the
    // later ones only compare pointers and may each fail alone.
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance()->cellCount(), 96);
    EXPECT_NE(GameManager::instance()->gameObject()->getComponent<CameraMovement>(), nullptr);
    EXPECT_NE(CardsDeck::instance(), nullptr);
    EXPECT_NE(StockManager::instance(), nullptr);
    EXPECT_NE(Marketplace::instance(), nullptr);
    EXPECT_NE(AIManager::instance(), nullptr);
    EXPECT_NE(BoardsManager::instance(), nullptr);
    EXPECT_NE(TutorialManager::instance(), nullptr);
    EXPECT_NE(LogManager::instance(), nullptr);
    EXPECT_NE(UIManager::instance(), nullptr);
}

}  // namespace
