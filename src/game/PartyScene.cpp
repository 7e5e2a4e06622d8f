/*
 * Sets up the managers a party needs, each on an object of its own in the current scene, and fits
 * the camera to the board. The game manager's object is handed back because the camera is added to
 * it afterwards, and fitting needs both the camera and the cell count.
 */
#include "game/PartyScene.h"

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

GameObject& PartyScene::BuildManagers() {
    Scene& scene = Scene::current();
    GameObject* game = scene.createObject("GameManager");
    game->addComponent<GameManager>();
    scene.createObject("CardsDeck")->addComponent<CardsDeck>();
    scene.createObject("StockManager")->addComponent<StockManager>();
    scene.createObject("Marketplace")->addComponent<Marketplace>();
    scene.createObject("AIManager")->addComponent<AIManager>();
    scene.createObject("BoardsManager")->addComponent<BoardsManager>();
    scene.createObject("TutorialManager")->addComponent<TutorialManager>();
    scene.createObject("LogManager")->addComponent<LogManager>();
    return *game;
}

// The board is built with the manager: the camera fits it before anything first runs.
void PartyScene::FitToBoard(const GameObject& game, CameraGlide& camera) {
    // Looked up on the object rather than through a global instance; without a manager there the
    // camera keeps its own position.
    if (const GameManager* manager = game.getComponent<GameManager>())
        camera.FitToBoard(manager->cellCount());
}
