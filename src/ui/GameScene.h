#pragma once

// The game screen: the party's scene with the screen's pieces added (the board camera, the
// tutorial's guide, the game log's view, the row pools and the window manager), all created in one
// go so that none relies on another's creation order, only on all of them being there before any
// first runs.
class GameScene {
public:
    GameScene() = delete;
    static void Build();
};
