#include "ui/CameraMovement.h"

#include "engine/Debug.h"
#include "engine/Lerp.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Scene.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace {

double Now() {
    return Scene::current().clock().time();
}

float DeltaSeconds() {
    return static_cast<float>(Scene::current().clock().deltaMicros()) / 1e6f;
}

float Distance2D(const QVector3D& a, const QVector3D& b) {
    return QVector2D(a.x() - b.x(), a.y() - b.y()).length();
}

// Eases in and out; not clamped, so it passes 1 once the glide's time is over.
float Smootherstep(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

bool InterfaceIsFree() {
    const UIManager* ui = UIManager::instance();
    return !ui || ui->state == UIState::Free;
}

}  // namespace

bool CameraMovement::moveRight() const {
    return pointer.inFocusedWindow && pointer.position.x() > viewSize.width() - scrollBorderSize;
}
bool CameraMovement::moveLeft() const {
    return pointer.inFocusedWindow && pointer.position.x() < scrollBorderSize;
}
bool CameraMovement::moveTop() const {
    return pointer.inFocusedWindow && pointer.position.y() > viewSize.height() - scrollBorderSize;
}
bool CameraMovement::moveBottom() const {
    return pointer.inFocusedWindow && pointer.position.y() < scrollBorderSize;
}

void CameraMovement::MoveTo(const QVector3D& target) {
    startTime = Now();
    startMarker = position_;
    // Clamped even during a pinch: a hand-over then must not glide the view off the board.
    endMarker = ClampToLimits(-target);
    journeyLength = startMarker.distanceToPoint(endMarker);
    autoMoving = true;
}

void CameraMovement::OnCreate() {
    resolutionChanged_ = NotificationHub::Global().Subscribe<ResolutionChanged>(
        [this](const ResolutionChanged& notice) { UpdateCameraSettings(notice.width, notice.height); });
}

void CameraMovement::OnFirstRun() {
    if (!boundary_)
        UpdateCameraSettings(viewSize.width(), viewSize.height());
}

void CameraMovement::OnUpdate() {
    if (autoMoving)
        Glide();
    else if (!cameraMovingByMouse() || dragging || !InterfaceIsFree())
        scrollSpeed = 0;
    else
        EdgeScroll();
    if (scrollSpeed > 0 || autoMoving)
        position_ = CameraFixedPosition(position_);
}

void CameraMovement::Glide() {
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
}

void CameraMovement::EdgeScroll() {
    scrollSpeed = std::max(std::min(scrollSpeed + minScrollSpeed, maxScrollSpeed), 0.0f);
    const float step = scrollSpeed * DeltaSeconds();
    // The view pans toward the edge the pointer rests on; a corner pans on both axes.
    if (moveRight())
        position_.setX(position_.x() - step);
    else if (moveLeft())
        position_.setX(position_.x() + step);
    if (moveTop())
        position_.setY(position_.y() - step);
    else if (moveBottom())
        position_.setY(position_.y() + step);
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
        endMarker = ClampToLimits(endMarker);
}

QVector3D CameraMovement::ClampToLimits(const QVector3D& position) {
    if (!boundary_)
        UpdateCameraSettings(viewSize.width(), viewSize.height());
    const Boundary limits = boundary_.value_or(Boundary{});
    return {std::clamp(position.x(), limits.xMin, limits.xMax), std::clamp(position.y(), limits.yMin, limits.yMax),
            position_.z()};
}

QVector3D CameraMovement::CameraFixedPosition(const QVector3D& position) {
    // Nothing is clamped during a pinch.
    if (pointer.touches.size() >= 2)
        return position;
    return ClampToLimits(position);
}

QVector3D CameraMovement::ScreenToWorld(const QPointF& screen) const {
    const int height = std::max(viewSize.height(), 1);
    const float unitsPerPixel = 2 * cameraSize / static_cast<float>(height);
    return {static_cast<float>(screen.x() - viewSize.width() / 2.0) * unitsPerPixel,
            static_cast<float>(screen.y() - viewSize.height() / 2.0) * unitsPerPixel, position_.z()};
}

void CameraMovement::OnPointerDown(const QPointF& screen) {
    pointer.position = screen;
    if (autoMoving || cameraMovingByMouse() || IsPointerOverUIObject())
        return;
    offset_ = position_ - ScreenToWorld(screen);
    dragging = true;
}

void CameraMovement::OnDrag(const QPointF& screen) {
    pointer.position = screen;
    if (!dragging)
        return;
    // The grabbed point of the board stays under the pointer, as far as the limits allow.
    position_ = CameraFixedPosition(ScreenToWorld(screen) + offset_);
}

void CameraMovement::OnPointerUp() {
    dragging = false;
}
