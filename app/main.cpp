#include <QApplication>

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/LinkOpener.h"
#include "shell/AppStart.h"
#include "shell/DesktopLinkOpener.h"
#include "shell/StartupTiming.h"
#include "ui/FirstPaint.h"
#include "ui/SoundManager.h"
#include "ui/WindowDisplay.h"
#include "ui/board/GameScreen.h"

#include <memory>

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("LifeGame");
    // Held until the program ends; a second copy quits before it writes anything.
    const DataFolderLock::Claim dataFolder = AppStart::ClaimDataFolder();
    if (dataFolder.heldElsewhere()) {
        AppStart::TellAlreadyRunning(dataFolder);
        return 1;
    }
    Random::SeedFromClock();
    Random::Presentation().SeedFromClock();

    GameScreen window;
    window.setWindowTitle("Life Game");
    WindowDisplay::OpenWindow(window, WindowDisplay::ScreenArea(window), WindowDisplay::AvailableArea(window));

    // The settings come first: every later screen reads them, and the text table is loaded in
    // their language. Both services outlive screen changes.
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>(std::make_unique<WindowDisplay>(&window));
    GameObject* sound = Scene::current().createObject("SoundManager");
    sound->setSurvivesScreenChange(true);
    sound->addComponent<SoundManager>();
    // The audio system takes long to set up: the window shows first, and the sounds asked for
    // until then play once it is ready.
    FirstPaint::Then(window, [] {
        if (SoundManager* soundManager = SoundManager::instance())
            soundManager->OpenAudio();
    });

    // The loader screen: the process set up, the text table, the background checks, then the
    // game screen with the title menu.
    LinkOpener::SetOpener(std::make_unique<DesktopLinkOpener>());
    AppStart::OpenLoader(window);

    std::unique_ptr<StartupTiming> startupTiming;
    if (QCoreApplication::arguments().contains(StartupTiming::kOption))
        startupTiming = std::make_unique<StartupTiming>(window, sinceMain);

    FrameDriver::SetTargetFrameRate(FrameDriver::DefaultFrameRate);
    FrameDriver driver;
    driver.start();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { Scene::current().notifyQuit(); });
    const int result = app.exec();

    driver.stop();
    // The scene's components may own widgets: they go before the application does.
    Scene::resetCurrent();
    Debug::SetLogFile("");
    return result;
}
