#include "ui/CameraMovement.h"

#include "engine/Debug.h"

#include <algorithm>

void CameraMovement::UpdateCameraSettings(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("CameraMovement: view size " + std::to_string(width) + "x" + std::to_string(height) +
                          " has no area; the limits are kept");
        return;
    }
    const float halfHeight = cameraSize;
    const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(height);
    Boundary limits;
    const float halfBoardWidth = boardSize.x() * 0.5f;
    const float halfBoardHeight = boardSize.y() * 0.5f;
    if (halfWidth < halfBoardWidth) {
        limits.xMin = halfWidth - halfBoardWidth;
        limits.xMax = halfBoardWidth - halfWidth;
    }
    if (halfHeight < halfBoardHeight) {
        limits.yMin = halfHeight - halfBoardHeight;
        limits.yMax = halfBoardHeight - halfHeight;
    }
    boundary_ = limits;
    position_ = Clamped(position_);
}

QVector3D CameraMovement::Clamped(const QVector3D& position) const {
    const Boundary limits = boundary_.value_or(Boundary{});
    return {std::clamp(position.x(), limits.xMin, limits.xMax), std::clamp(position.y(), limits.yMin, limits.yMax),
            position_.z()};
}
