#pragma once

#include "engine/GameObject.h"
#include "game/CameraGlide.h"

// The scene a party is played in, without a screen: every manager of the rules, created in one go
// so that none relies on another's creation order, only on all of them being there before any
// first runs. The game screen builds it with its own board camera, which glides as the bare glide
// does, and adds its other pieces to it.
class PartyScene {
public:
    PartyScene() = delete;

    template <class Camera = CameraGlide>
    static void Build() {
        GameObject& game = BuildManagers();
        // Right after the game manager on its object: within a phase the glide runs just after it.
        FitToBoard(game, *game.addComponent<Camera>());
    }

private:
    // Every manager; the game manager's object.
    static GameObject& BuildManagers();
    static void FitToBoard(const GameObject& game, CameraGlide& camera);
};
