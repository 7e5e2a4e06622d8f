#pragma once

#include "engine/Subscription.h"
#include "party/CameraGlide.h"
#include "ui/BoardPointer.h"
#include "ui/Boundary.h"

#include <QPointF>
#include <QSize>
#include <QVector2D>
#include <QVector3D>

#include <cstdint>
#include <functional>
#include <optional>

// Shows the board through a fixed camera by moving the board itself, and keeps the view on the
// board: a glide to a point, edge scrolling, dragging, and the clamp into the pan limits, which
// follow the game window's resolution. Sits on the scene object of the game manager. Everything
// runs on game time, so a party plays the same with or without a screen and tests step it frame by
// frame.
class CameraMovement : public CameraGlide {
public:
    // Scene values, set by the board screen: half the view's height in board units (the camera's
    // size) and the board's extent.
    float cameraSize = 360;
    QVector2D boardSize;
    // The board view in pixels, told by the game screen when it changes size.
    QSize viewSize{1280, 720};
    // The pointer of this frame.
    BoardPointer pointer;

    // Edge scrolling: the zone's width in pixels, the speed gained each frame and the top speed,
    // in world units per second.
    int32_t scrollBorderSize = 50;
    float minScrollSpeed = 100;
    float maxScrollSpeed = 500;
    float scrollSpeed = 0;

    // The glide that brings a board point to the view's centre.
    bool autoMoving = false;
    // World units per second: a glide lasts its length divided by this.
    float autoMoveSpeed = 300;
    QVector3D startMarker;
    // Already clamped into the limits, and clamped again when they change.
    QVector3D endMarker;
    // Game time in seconds when the glide began.
    double startTime = 0;
    float journeyLength = 0;
    // Half the side of the square around the end whose reaching releases the turn engine.
    float endPointShift = 50;

    // Called when the glide clears `super`, so the interface state can follow.
    std::function<void()> arrived = [] {};

    bool dragging = false;

    // The board's position in world units.
    QVector3D position() const { return position_; }
    void setPosition(const QVector3D& position) { position_ = position; }
    const std::optional<Boundary>& boundary() const { return boundary_; }

    // Whether the pointer rests in the edge zone of each side (inside the focused window only).
    bool moveRight() const;
    bool moveLeft() const;
    bool moveTop() const;
    bool moveBottom() const;
    bool cameraMovingByMouse() const { return moveRight() || moveLeft() || moveTop() || moveBottom(); }
    // A window-layer widget is under the pointer.
    bool IsPointerOverUIObject() const { return pointer.overUIObject; }

    // Starts the glide that puts the board-local point at the view's centre, as far as the limits
    // allow (also during a pinch); a glide under way is replaced.
    void MoveTo(const QVector3D& target) override;

    // Rebuilds the pan limits for a view of that many pixels and clamps the board (and the end of a
    // glide under way) into them at once.
    void UpdateCameraSettings(int32_t width, int32_t height);

    // The position clamped into the limits, at the board's depth; with two or more touches (a
    // pinch) unchanged. Without limits yet they are built from the view's size first.
    QVector3D CameraFixedPosition(const QVector3D& position);

    // The board's drag by a pointer pressed on it, at view pixels (y up). A press in an edge zone,
    // on a widget or during a glide starts none.
    void OnPointerDown(const QPointF& screen);
    void OnDrag(const QPointF& screen);
    void OnPointerUp();

    // The world point under a view pixel.
    QVector3D ScreenToWorld(const QPointF& screen) const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    // The glide's progress: 1 at its end and after. A glide of no length, or one that cannot move,
    // is at its end at once.
    float GlideProgress() const;
    bool InArrivalSquare() const;
    void Glide();
    void EdgeScroll();
    QVector3D ClampToLimits(const QVector3D& position);

    QVector3D position_;
    std::optional<Boundary> boundary_;
    QVector3D offset_;
    Subscription resolutionChanged_;
};
