#pragma once

#include "engine/DataFolderLock.h"

#include <memory>

class GameScreen;
class SceneLoader;

// The app's start after the settings and the sound: the loader screen over the game window,
// which then builds the game screen and opens the title menu.
class AppStart {
public:
    AppStart() = delete;

    static SceneLoader* OpenLoader(GameScreen& window);

    // The first step of the start, before anything reads or writes the data folder: the folder's
    // lock for this copy, then the diagnostics log in the folder, then the temporary files that
    // killed saves left. When another copy holds the folder (heldElsewhere, logged to the terminal
    // alone), this copy must quit without touching it. The lock is held while the claim lives; it
    // is none when the folder cannot be locked.
    static DataFolderLock::Claim ClaimDataFolder();
    // Tells the player where the game is already running; returns when the message is closed.
    static void TellAlreadyRunning(const DataFolderLock::Claim& claim);
};
