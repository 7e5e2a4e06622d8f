#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

#include <QPointer>

#include <functional>

class LoaderScreen;

// The loader screen's component. When it first runs it prepares the process (no frames in the
// background, 40 frames a second), loads the text table, starts the store version check and the
// analytics service's dependency check (start-up never waits for either), and builds the game
// screen once the loader has drawn a frame with its texts.
class SceneLoader : public Component {
public:
    static constexpr int kFrameRate = 40;

    QPointer<LoaderScreen> screen;
    // Builds "GameScene" in place of the loader screen.
    std::function<void()> loadGameScene;

    // The store's page of the game (nothing calls it: the loader shows no store button).
    static void OpenStoreUrl();
    // The dependency check's answer, written on the frame loop.
    static void OnDependenciesChecked(int32_t status);

protected:
    void OnFirstRun() override;

private:
    Task LoadGameScene();
};
