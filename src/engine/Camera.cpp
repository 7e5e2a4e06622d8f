/*
 * Converts points between world, viewport and screen pixels, with the visible half height at a
 * depth as the common scale. The screen conversions go through the viewport ones, and z carries
 * the depth in both directions so that a point can be turned back into a world position.
 */
#include "engine/Camera.h"

#include "engine/Scene.h"

#include <cmath>
#include <numbers>

Camera* Camera::main() {
    return Scene::current().find<Camera>();
}

float Camera::aspect() const {
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

float Camera::halfHeightAt(float depth) const {
    if (orthographic)
        return orthographicSize;
    // Dividing by 360 halves the angle and turns it into radians: 60 degrees at depth 10 give
    // about 5.77.
    return depth * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
}

QVector3D Camera::WorldToViewportPoint(const QVector3D& world) const {
    const float depth = world.z() - position.z();
    const float halfHeight = halfHeightAt(depth);
    const float halfWidth = halfHeight * aspect();
    // In perspective nothing is visible at the camera's own depth; the centre is returned instead
    // of dividing by zero.
    if (halfHeight == 0.0f)
        return {0.5f, 0.5f, depth};
    return {0.5f + (world.x() - position.x()) / (2.0f * halfWidth),
            0.5f + (world.y() - position.y()) / (2.0f * halfHeight), depth};
}

QVector3D Camera::ViewportToWorldPoint(const QVector3D& viewport) const {
    const float depth = viewport.z();
    const float halfHeight = halfHeightAt(depth);
    const float halfWidth = halfHeight * aspect();
    return {position.x() + (viewport.x() - 0.5f) * 2.0f * halfWidth,
            position.y() + (viewport.y() - 0.5f) * 2.0f * halfHeight, position.z() + depth};
}

QVector3D Camera::WorldToScreenPoint(const QVector3D& world) const {
    const QVector3D viewport = WorldToViewportPoint(world);
    return {viewport.x() * static_cast<float>(pixelWidth), viewport.y() * static_cast<float>(pixelHeight),
            viewport.z()};
}

QVector3D Camera::ScreenToWorldPoint(const QVector3D& screen) const {
    const float width = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1.0f;
    const float height = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1.0f;
    return ViewportToWorldPoint({screen.x() / width, screen.y() / height, screen.z()});
}
