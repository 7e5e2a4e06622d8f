#include "shell/SceneLoader.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "game/AppServices.h"
#include "shell/GameVersionCheck.h"
#include "shell/LoaderScreen.h"
#include "shell/ShellServices.h"

void SceneLoader::OnFirstRun() {
    FrameDriver::SetRunInBackground(false);
    FrameDriver::SetTargetFrameRate(kFrameRate);
    Localization::LoadLocalization();
    if (screen) {
        screen->SetTexts(Localization::StringForKey("loader_title"), Localization::StringForKey("loader_loading"));
        screen->show();
        screen->raise();
        screen->repaint();
    }
    GameVersionCheck::Start(AppServices::packageId, Localization::currentLanguage());
    ShellServices::DependencyCheck().CheckAndFixDependencies([](int32_t status) {
        // The service may answer off the frame loop: the write waits for the frame's end.
        Scene::current().runAtFrameEnd([status] { OnDependenciesChecked(status); });
    });
    startTask(LoadGameScene());
}

void SceneLoader::OnDependenciesChecked(int32_t status) {
    if (status == 0) {
        Prefs::SetInt("NeedUpdateGPS", 0);
        return;
    }
    Debug::LogError("Could not resolve all analytics dependencies: status " + std::to_string(status));
    Prefs::SetInt("NeedUpdateGPS", 1);
}

Task SceneLoader::LoadGameScene() {
    // The loader is on screen with its title and loading line, painted in an earlier frame, before
    // the game screen's build holds the frame.
    do {
        co_await nextFrame();
    } while (screen && !screen->drawnWithTexts());
    if (loadGameScene)
        loadGameScene();
}

void SceneLoader::OpenStoreUrl() {
    AppServices::OpenStorePage();
}
