#include "shell/AppStart.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/AttributionStarter.h"
#include "shell/LoaderScreen.h"
#include "shell/SceneLoader.h"
#include "shell/TitleMenuOpener.h"
#include "ui/board/GameScreen.h"

#include <QPointer>

SceneLoader* AppStart::OpenLoader(GameScreen& window) {
    Scene& scene = Scene::current();
    scene.createObject("AttributionStarter")->addComponent<AttributionStarter>();
    auto* face = new LoaderScreen(&window);
    face->show();
    auto* loader = scene.createObject("SceneLoader")->addComponent<SceneLoader>();
    loader->screen = face;
    QPointer<GameScreen> screen(&window);
    loader->loadGameScene = [screen, face = QPointer<LoaderScreen>(face)] {
        // The loader screen goes before anything of the game screen first runs.
        Scene::current().changeScreen();
        if (screen) {
            screen->Build();
            Scene::current().createObject("TitleMenuOpener")->addComponent<TitleMenuOpener>();
        }
        if (face) {
            face->hide();
            face->deleteLater();
        }
    };
    return loader;
}
