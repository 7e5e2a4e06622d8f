#pragma once

#include "engine/SceneInstance.h"

// The game screen's window manager: the one instance of every window, and the operations that
// open, close and place them. The windows arrive with their screens.
class UIManager : public SceneInstance<UIManager> {
public:
    // Moves every window it owns back to its origin, undoing drags; the balance sheet, the game log
    // and the turn banner keep their places.
    void ResetPositions();
};
