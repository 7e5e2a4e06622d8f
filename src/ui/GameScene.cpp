#include "ui/GameScene.h"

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
#include "ui/AspectRatio.h"
#include "ui/BoardCamera.h"
#include "ui/CameraMovement.h"
#include "ui/LogView.h"
#include "ui/PoolObjects.h"
#include "ui/UIManager.h"
#include "ui/ZoomCamera.h"
#include "ui/tutorial/TutorialGuide.h"

void GameScene::Build() {
    Scene& scene = Scene::current();
    GameObject* game = scene.createObject("GameManager");
    const GameManager* manager = game->addComponent<GameManager>();
    // The interface state follows the camera's arrival at a new player.
    game->addComponent<CameraMovement>()->arrived = [] {
        if (UIManager* ui = UIManager::instance())
            ui->UpdateState();
    };
    // The board camera's zoom and its fitting to the window's shape.
    game->addComponent<ZoomCamera>();
    game->addComponent<AspectRatio>();
    // The board is built with the manager: the camera fits it before anything first runs.
    BoardCamera::Fit(*game, manager->cellCount());
    scene.createObject("CardsDeck")->addComponent<CardsDeck>();
    scene.createObject("StockManager")->addComponent<StockManager>();
    scene.createObject("Marketplace")->addComponent<Marketplace>();
    scene.createObject("AIManager")->addComponent<AIManager>();
    scene.createObject("BoardsManager")->addComponent<BoardsManager>();
    GameObject* tutorial = scene.createObject("TutorialManager");
    tutorial->addComponent<TutorialManager>();
    tutorial->addComponent<TutorialGuide>();
    GameObject* log = scene.createObject("LogManager");
    log->addComponent<LogManager>();
    log->addComponent<LogView>();
    // Before the window manager: the balance sheet gives it its row pools.
    scene.createObject("PoolObjects")->addComponent<PoolObjects>();
    scene.createObject("UIManager")->addComponent<UIManager>();
}
