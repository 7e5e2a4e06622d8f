#include "shell/AppStart.h"

#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/LeftTemporaryFiles.h"
#include "engine/Scene.h"
#include "shell/AttributionStarter.h"
#include "shell/LoaderScreen.h"
#include "shell/SceneLoader.h"
#include "shell/TitleMenuOpener.h"
#include "ui/board/GameScreen.h"

#include <QMessageBox>
#include <QPointer>

bool AppStart::ClaimDataFolder(std::unique_ptr<DataFolderLock>& lock) {
    const std::filesystem::path folder = DataFolder::Path();
    DataFolderLock::Outcome outcome = DataFolderLock::Outcome::Unavailable;
    lock = DataFolderLock::Take(folder, outcome);
    if (outcome == DataFolderLock::Outcome::HeldByAnother)
        return false;
    LeftTemporaryFiles::Remove(folder);
    return true;
}

void AppStart::TellAlreadyRunning() {
    // The texts are not loaded yet (the settings pick their language), so both languages stand.
    QMessageBox::information(nullptr, QStringLiteral("Life Game"),
                             QStringLiteral("Игра уже запущена: второе окно закрывается.\n\n"
                                            "Life Game is already running: this copy closes."));
}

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
