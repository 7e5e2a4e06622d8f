#include "game/CameraGlide.h"

#include "engine/Debug.h"
#include "engine/Lerp.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Scene.h"
#include "game/BoardGeometry.h"
#include "game/BoardRing.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace BoardGeometry;

// The camera's defaults are given for a view 720 pixels high; on this board they are these. The
// glide is the scene's own, three times the default: the dice and the turn banner wait for it, and
// across this board the default takes up to six seconds.
constexpr double kGlideSpeedPixels = 900;
constexpr double kArrivalSquarePixels = 50;

double Now() {
    return Scene::current().clock().time();
}

float Distance2D(const QVector3D& a, const QVector3D& b) {
    return QVector2D(a.x() - b.x(), a.y() - b.y()).length();
}

// Eases in and out; not clamped, so it passes 1 once the glide's time is over.
float Smootherstep(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

}  // namespace

void CameraGlide::FitToBoard(int32_t cellCount) {
    cameraSize = ToUnits(kReferenceHeight / 2);
    autoMoveSpeed = ToUnits(kGlideSpeedPixels);
    endPointShift = ToUnits(kArrivalSquarePixels);
    FitBoardSize(cellCount, cameraSize);
}

void CameraGlide::FitBoardSize(int32_t cellCount, float halfViewHeight) {
    if (viewSize.isEmpty())
        return;
    QVector2D reach;
    for (int32_t i = 0; i < cellCount; ++i) {
        const QVector3D at = BoardRing::Position(i);
        reach = QVector2D(std::max(reach.x(), std::abs(at.x())), std::max(reach.y(), std::abs(at.y())));
    }
    const float halfWidth =
        halfViewHeight * static_cast<float>(viewSize.width()) / static_cast<float>(viewSize.height());
    boardSize = 2 * (reach + QVector2D(halfWidth, halfViewHeight));
    UpdateCameraSettings(viewSize.width(), viewSize.height());
}

void CameraGlide::MoveTo(const QVector3D& target) {
    startTime = Now();
    startMarker = position_;
    wanted_ = -target;
    // Clamped even during a pinch: a hand-over then must not glide the view off the board.
    endMarker = ClampToLimits(wanted_);
    journeyLength = startMarker.distanceToPoint(endMarker);
    autoMoving = true;
    nextTarget_.reset();
}

void CameraGlide::MoveToAfterHandOver(const QVector3D& target) {
    if (super && autoMoving)
        nextTarget_ = target;
    else
        MoveTo(target);
}

void CameraGlide::OnCreate() {
    resolutionChanged_ = NotificationHub::Global().Subscribe<ResolutionChanged>(
        [this](const ResolutionChanged& notice) { UpdateCameraSettings(notice.width, notice.height); });
}

void CameraGlide::OnFirstRun() {
    if (!boundary_)
        UpdateCameraSettings(viewSize.width(), viewSize.height());
}

void CameraGlide::OnUpdate() {
    if (autoMoving)
        Glide();
    if (autoMoving)
        position_ = CameraFixedPosition(position_);
}

void CameraGlide::Glide() {
    const float t = GlideProgress();
    const float eased = Smootherstep(t);
    if (eased > 0)
        position_ = Lerp(startMarker, endMarker, std::min(eased, 1.0f));
    const bool over = t >= 1 || Distance2D(position_, endMarker) < 0.1f;
    // At the latest when the glide is over, so that the turn engine never waits for ever on it
    // (with no arrival square, or one the board cannot enter).
    const bool released = super && (InArrivalSquare() || over);
    if (released)
        super = false;
    if (over)
        autoMoving = false;
    if (!released)
        return;
    arrived();
    if (nextTarget_) {
        const QVector3D next = *nextTarget_;
        MoveTo(next);
    }
}

float CameraGlide::GlideProgress() const {
    if (!(journeyLength > 0) || !(autoMoveSpeed > 0))
        return 1;
    return static_cast<float>((Now() - startTime) * autoMoveSpeed / journeyLength);
}

bool CameraGlide::InArrivalSquare() const {
    return endMarker.x() - endPointShift <= position_.x() && position_.x() < endMarker.x() + endPointShift &&
           endMarker.y() - endPointShift <= position_.y() && position_.y() < endMarker.y() + endPointShift;
}

void CameraGlide::UpdateCameraSettings(int32_t width, int32_t height) {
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
    // would keep it gliding. Limits that grew let it reach the point it was asked for after all.
    if (autoMoving)
        endMarker = ClampToLimits(wanted_);
}

QVector3D CameraGlide::ClampToLimits(const QVector3D& position) {
    if (!boundary_)
        UpdateCameraSettings(viewSize.width(), viewSize.height());
    const Boundary limits = boundary_.value_or(Boundary{});
    return {std::clamp(position.x(), limits.xMin, limits.xMax), std::clamp(position.y(), limits.yMin, limits.yMax),
            position_.z()};
}

QVector3D CameraGlide::CameraFixedPosition(const QVector3D& position) {
    return ClampToLimits(position);
}
