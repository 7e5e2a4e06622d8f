/*
 * Pans the board by edge scrolling and by dragging. Each frame OnUpdate reads the pointer first,
 * then lets a running glide go ahead of edge scrolling, while OnPointerDown, OnDrag and
 * OnPointerUp carry a drag between them through offset_ and dragging. New positions pass through
 * CameraFixedPosition, which applies the base class limits unless two touches are down.
 */
#include "ui/CameraMovement.h"

#include "engine/Scene.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace {

float DeltaSeconds() {
    return static_cast<float>(Scene::current().clock().deltaMicros()) / 1e6f;
}

}  // namespace

bool CameraMovement::PointerReachesBoard() const {
    const UIManager* ui = UIManager::instance();
    return (!ui || (ui->state == UIState::Free && !ui->OpenWindow())) && !IsPointerOverUIObject();
}

bool CameraMovement::moveRight() const {
    return pointer.inFocusedWindow && pointer.position.x() > viewSize.width() - scrollBorderSize;
}
bool CameraMovement::moveLeft() const {
    return pointer.inFocusedWindow && pointer.position.x() < scrollBorderSize;
}
bool CameraMovement::moveTop() const {
    // View y grows upward: in a view 600 pixels high with a border of 50, the top zone lies above
    // 550.
    return pointer.inFocusedWindow && pointer.position.y() > viewSize.height() - scrollBorderSize;
}
bool CameraMovement::moveBottom() const {
    return pointer.inFocusedWindow && pointer.position.y() < scrollBorderSize;
}

void CameraMovement::OnUpdate() {
    readPointer();
    if (autoMoving)
        Glide();
    else if (!cameraMovingByMouse() || dragging || !PointerReachesBoard())
        scrollSpeed = 0;
    else
        EdgeScroll();
    if (scrollSpeed > 0 || autoMoving)
        position_ = CameraFixedPosition(position_);
}

void CameraMovement::EdgeScroll() {
    // The gain is per frame, not per second: 100, 200 and so on up to 500 on the fifth frame.
    // OnUpdate's reset to 0 makes the next scroll start slowly again.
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

QVector3D CameraMovement::CameraFixedPosition(const QVector3D& position) {
    // Nothing is clamped during a pinch.
    if (pointer.touches.size() >= 2)
        return position;
    return CameraGlide::CameraFixedPosition(position);
}

QVector3D CameraMovement::ScreenToWorld(const QPointF& screen) const {
    const int height = std::max(viewSize.height(), 1);
    // cameraSize is half the visible height: with 300 and 600 pixels, one pixel is one unit.
    const float unitsPerPixel = 2 * cameraSize / static_cast<float>(height);
    return {static_cast<float>(screen.x() - viewSize.width() / 2.0) * unitsPerPixel,
            static_cast<float>(screen.y() - viewSize.height() / 2.0) * unitsPerPixel, position_.z()};
}

void CameraMovement::OnPointerDown(const QPointF& screen) {
    pointer.position = screen;
    if (autoMoving || cameraMovingByMouse() || IsPointerOverUIObject())
        return;
    // With the board at x 10 and the pointer's world point at 4, the offset is 6, so dragging to 9
    // puts the board at 15.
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
