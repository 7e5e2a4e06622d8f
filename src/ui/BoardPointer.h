#pragma once

#include <QPointF>

#include <vector>

// What the board camera reads of the pointer each frame, filled by the game screen from its Qt
// events (tests fill it by hand). Positions are pixels of the board view from its lower-left
// corner, y up: Qt's y runs down and is turned over once, where this is filled.
struct BoardPointer {
    struct Touch {
        QPointF position;
        // The touch's movement during the frame.
        QPointF delta;
    };

    QPointF position;
    // The pointer is inside the game window and that window has the focus: edge scrolling
    // follows only then.
    bool inFocusedWindow = false;
    // A widget of the window layer is under the pointer.
    bool overUIObject = false;
    std::vector<Touch> touches;
    // Wheel notches this frame, positive away from the player.
    float wheelSteps = 0;
};
