#pragma once

#include "engine/Component.h"

#include <QVector3D>

// The 2D scene's camera: it sits at `position` and looks along +z, screen x to the right and y up.
// Orthographic, it sees `orthographicSize` world units above and below its centre at every depth;
// in perspective, the vertical field of view opens with the depth. Screen points are pixels from the
// lower-left corner of its pixel rectangle, with z the depth in front of the camera; viewport points
// run from (0, 0) lower left to (1, 1) upper right.
class Camera : public Component {
public:
    // The scene's first live camera, or null.
    static Camera* main();

    QVector3D position;
    bool orthographic = true;
    float orthographicSize = 5;
    // Degrees, top to bottom.
    float fieldOfView = 60;
    int pixelWidth = 1280;
    int pixelHeight = 720;

    float aspect() const;

    QVector3D WorldToScreenPoint(const QVector3D& world) const;
    QVector3D ScreenToWorldPoint(const QVector3D& screen) const;
    QVector3D ViewportToWorldPoint(const QVector3D& viewport) const;
    QVector3D WorldToViewportPoint(const QVector3D& world) const;

private:
    // Half the visible height at a depth in front of the camera.
    float halfHeightAt(float depth) const;
};
