#pragma once

#include "engine/Component.h"

#include <QVector3D>

// The board camera's glide as the turn engine sees it: it asks the camera on its own scene object
// to glide to a board point, and holds its queue while `super` is set. The board's camera glides
// and clears it on arrival; a scene without a camera never sets it.
class CameraGlide : public Component {
public:
    // Set by the turn engine when it glides to a new current player; its queue waits while it is
    // set. Cleared by the glide when the board enters the square around its end, or at the latest
    // when the glide's time is over.
    static inline bool super = false;

    // Starts the glide that puts the board-local point at the view's centre; a glide under way is
    // replaced.
    virtual void MoveTo(const QVector3D& target) = 0;
};
