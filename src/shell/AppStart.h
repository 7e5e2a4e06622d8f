#pragma once

class GameScreen;
class SceneLoader;

// The app's start after the settings and the sound: the loader screen over the game window,
// which then builds the game screen and opens the title menu.
class AppStart {
public:
    AppStart() = delete;

    static SceneLoader* OpenLoader(GameScreen& window);
};
