#include "ui/CameraMovement.h"

#include "engine/Debug.h"
#include "engine/Lerp.h"
#include "engine/Scene.h"

#include <algorithm>

namespace {

double Now() { return Scene::current().clock().time(); }

float Distance2D(const QVector3D& a, const QVector3D& b) { return QVector2D(a.x() - b.x(), a.y() - b.y()).length(); }

// Eases in and out; not clamped, so it passes 1 once the glide's time is over.
float Smootherstep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

}  // namespace

void CameraMovement::MoveTo(const QVector3D& target) {
    startTime = Now();
    startMarker = position_;
    endMarker = CameraFixedPosition(-target);
    journeyLength = startMarker.distanceToPoint(endMarker);
    autoMoving = true;
}

void CameraMovement::OnUpdate() {
    if (!autoMoving)
        return;
    const float t = GlideProgress();
    const float eased = Smootherstep(t);
    if (eased > 0)
        position_ = Lerp(startMarker, endMarker, std::min(eased, 1.0f));
    const bool over = t >= 1 || Distance2D(position_, endMarker) < 0.1f;
    // At the latest when the glide is over, so that the turn engine never waits for ever on it
    // (with no arrival square, or one the board cannot enter).
    if (super && (InArrivalSquare() || over)) {
        super = false;
        arrived();
    }
    if (over)
        autoMoving = false;
    else
        position_ = CameraFixedPosition(position_);
}

float CameraMovement::GlideProgress() const {
    if (!(journeyLength > 0) || !(autoMoveSpeed > 0))
        return 1;
    return static_cast<float>((Now() - startTime) * autoMoveSpeed / journeyLength);
}

bool CameraMovement::InArrivalSquare() const {
    return endMarker.x() - endPointShift <= position_.x() && position_.x() < endMarker.x() + endPointShift &&
           endMarker.y() - endPointShift <= position_.y() && position_.y() < endMarker.y() + endPointShift;
}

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
    position_ = CameraFixedPosition(position_);
    // A glide under way ends inside the new limits, on time: an end the board can no longer reach
    // would keep it gliding.
    if (autoMoving)
        endMarker = CameraFixedPosition(endMarker);
}

QVector3D CameraMovement::CameraFixedPosition(const QVector3D& position) const {
    const Boundary limits = boundary_.value_or(Boundary{});
    return {std::clamp(position.x(), limits.xMin, limits.xMax), std::clamp(position.y(), limits.yMin, limits.yMax),
            position_.z()};
}
