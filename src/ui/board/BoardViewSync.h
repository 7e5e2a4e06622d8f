#pragma once

#include "engine/Component.h"

#include <QPointer>

class BoardView;
class WindowLayer;

// Brings the board view up to date once a frame, after the camera and the tokens have moved (it
// is created after the game's managers, so its update runs after theirs), and refits the window
// layer's mask to what the frame showed. A view that is gone leaves it idle.
class BoardViewSync : public Component {
public:
    QPointer<BoardView> view;
    QPointer<WindowLayer> layer;

protected:
    void OnUpdate() override;
};
