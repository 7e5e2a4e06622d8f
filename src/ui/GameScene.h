#pragma once

// The game screen: its managers, all created in one go so that none relies on another's creation
// order, only on all of them being there before any first runs.
class GameScene {
public:
    GameScene() = delete;
    static void Build();
};
