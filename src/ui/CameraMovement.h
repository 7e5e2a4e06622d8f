#pragma once

#include "engine/Component.h"
#include "ui/Boundary.h"

#include <QVector2D>
#include <QVector3D>

#include <cstdint>
#include <optional>

// Shows the board through a fixed camera by moving the board itself, and keeps the view on the
// board. Sits on the scene object of the game manager.
class CameraMovement : public Component {
public:
    // Scene values, set by the board screen: half the view's height in board units (the camera's
    // size) and the board's extent.
    float cameraSize = 360;
    QVector2D boardSize;

    // The board's position in world units.
    QVector3D position() const { return position_; }
    void setPosition(const QVector3D& position) { position_ = position; }
    const std::optional<Boundary>& boundary() const { return boundary_; }

    // Rebuilds the pan limits for a view of that many pixels and clamps the board into them at once.
    void UpdateCameraSettings(int32_t width, int32_t height);

private:
    QVector3D Clamped(const QVector3D& position) const;

    QVector3D position_;
    std::optional<Boundary> boundary_;
};
