#include "ui/GameScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/PartyScene.h"
#include "player/LogManager.h"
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
    PartyScene::Build<CameraMovement>();
    Scene& scene = Scene::current();
    // The screen's pieces go on the party's objects, after their managers: within an object,
    // components run in the order they were added.
    GameObject* game = scene.find<GameManager>()->gameObject();
    // The interface state follows the camera's arrival at a new player.
    game->getComponent<CameraMovement>()->arrived = [] {
        if (UIManager* ui = UIManager::instance())
            ui->UpdateState();
    };
    // The board camera's zoom and its fitting to the window's shape.
    game->addComponent<ZoomCamera>();
    game->addComponent<AspectRatio>();
    BoardCamera::Fit(*game, scene.find<GameManager>()->cellCount());
    scene.find<TutorialManager>()->gameObject()->addComponent<TutorialGuide>();
    scene.find<LogManager>()->gameObject()->addComponent<LogView>();
    // Before the window manager: the balance sheet gives it its row pools.
    scene.createObject("PoolObjects")->addComponent<PoolObjects>();
    scene.createObject("UIManager")->addComponent<UIManager>();
}
