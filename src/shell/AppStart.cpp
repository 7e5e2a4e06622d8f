/*
 * Claims the data folder for this copy of the game, tells the player when another copy has it, and
 * sets up the loader that leads to the title menu. The claim comes first, because the log file and
 * the clean-up both touch the folder. OpenLoader only prepares the change of screens: the work is
 * in a callback that the scene loader holds.
 */
#include "shell/AppStart.h"

#include "engine/DataFolder.h"
#include "engine/Debug.h"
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

DataFolderLock::Claim AppStart::ClaimDataFolder() {
    const std::filesystem::path folder = DataFolder::Path();
    DataFolderLock::Claim claim = DataFolderLock::Take(folder);
    if (claim.heldElsewhere())
        return claim;
    // Only the copy that holds the folder writes in it, its log too.
    Debug::SetLogFile((folder / "log.txt").string());
    // Logged after the log file is set, so that the warning is written there too.
    if (!claim.takenOver.empty())
        Debug::LogWarning("The data folder lock " + claim.file.string() + " was taken over: " + claim.takenOver);
    // Reached only when no other copy holds the folder, as a running copy could still be writing
    // its temporary files.
    LeftTemporaryFiles::Remove(folder);
    return claim;
}

void AppStart::TellAlreadyRunning(const DataFolderLock::Claim& claim) {
    // The texts are not loaded yet (the settings pick their language), so both languages stand.
    QString text = QStringLiteral(
        "Игра уже запущена: второе окно закрывается.\n\n"
        "Life Game is already running: this copy closes.");
    // Here the player may have to remove the lock by hand, so the text names the computer and the
    // file. Each marker stands in both languages, and arg fills every place of it.
    if (claim.outcome == DataFolderLock::Outcome::HeldOnAnotherHost) {
        const QString host = QString::fromStdString(claim.host);
        const QString file = QString::fromStdString(claim.file.string());
        text = QStringLiteral(
                   "Игра, похоже, запущена на компьютере «%1» с этой же папкой данных: второе окно "
                   "закрывается. Закройте игру там; если она там не запущена, удалите файл %2.\n\n"
                   "Life Game seems to be running on the computer \"%1\" with this data folder: this "
                   "copy closes. Quit it there; if it does not run there, delete the file %2.")
                   .arg(host, file);
    }
    QMessageBox::information(nullptr, QStringLiteral("Life Game"), text);
}

SceneLoader* AppStart::OpenLoader(GameScreen& window) {
    Scene& scene = Scene::current();
    scene.createObject("AttributionStarter")->addComponent<AttributionStarter>();
    auto* face = new LoaderScreen(&window);
    face->show();
    auto* loader = scene.createObject("SceneLoader")->addComponent<SceneLoader>();
    loader->screen = face;
    // The callback runs later, when either widget may be gone; a QPointer is null by then instead
    // of dangling.
    QPointer<GameScreen> screen(&window);
    loader->loadGameScene = [screen, face = QPointer<LoaderScreen>(face)] {
        // The loader screen goes before anything of the game screen first runs.
        Scene::current().changeScreen();
        if (screen) {
            screen->Build();
            // Created after the change of screen, so the change cannot remove it.
            Scene::current().createObject("TitleMenuOpener")->addComponent<TitleMenuOpener>();
        }
        if (face) {
            face->hide();
            face->deleteLater();
        }
    };
    return loader;
}
