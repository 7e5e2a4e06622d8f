#include <QApplication>

#include "config/SettingsManager.h"
#include "config/WindowDisplay.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/Random.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "ui/SoundManager.h"
#include "ui/board/GameScreen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("LifeGame");
    Debug::SetLogFile((DataFolder::Path() / "log.txt").string());
    Random::SeedFromClock();
    Random::Presentation().SeedFromClock();

    GameScreen window;
    window.resize(1280, 720);
    window.setWindowTitle("Life Game");
    window.show();

    // The settings come first: every later screen reads them, and the text table is loaded in
    // their language. Both services outlive screen changes.
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>(std::make_unique<WindowDisplay>(&window));
    GameObject* sound = Scene::current().createObject("SoundManager");
    sound->setSurvivesScreenChange(true);
    sound->addComponent<SoundManager>();

    // The store version check and the games service have no counterpart here: start-up is told
    // there is nothing to update, so it never waits for them.
    Prefs::SetInt("NeedGameUpdate", 0);
    Prefs::SetInt("NeedUpdateGPS", 0);
    window.Build();
    // Until the menus exist the game opens on a party of two humans, the first two characters.
    window.StartHumanParty(2);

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
