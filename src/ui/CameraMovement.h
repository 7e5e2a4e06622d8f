#pragma once

#include "game/CameraGlide.h"
#include "ui/BoardPointer.h"

#include <QPointF>
#include <QVector3D>

#include <cstdint>
#include <functional>

// Shows the board through a fixed camera by moving the board itself: the glide of the turn engine,
// and the player's own panning by edge scrolling and dragging, kept inside the pan limits. Sits on
// the scene object of the game manager. Everything runs on game time, so tests step it frame by
// frame.
class CameraMovement : public CameraGlide {
public:
    // The pointer of this frame.
    BoardPointer pointer;
    // Reads the pointer just before the camera runs, as the screen stands now: a window that a
    // click has just closed must not leave the camera the pointer of the frame before, with no
    // window over the board any more. Set by the board view; tests fill the pointer by hand.
    std::function<void()> readPointer = [] {};

    // Edge scrolling: the zone's width in pixels, the speed gained each frame and the top speed,
    // in world units per second.
    int32_t scrollBorderSize = 50;
    float minScrollSpeed = 100;
    float maxScrollSpeed = 500;
    float scrollSpeed = 0;

    bool dragging = false;

    // Whether the pointer rests in the edge zone of each side (inside the focused window only).
    bool moveRight() const;
    bool moveLeft() const;
    bool moveTop() const;
    bool moveBottom() const;
    bool cameraMovingByMouse() const { return moveRight() || moveLeft() || moveTop() || moveBottom(); }
    // A window-layer widget is under the pointer.
    bool IsPointerOverUIObject() const { return pointer.overUIObject; }
    // The pointer may pan and zoom the board: the interface is free, no turn window is open and no
    // widget is under the pointer. A pointer resting on a button of the heads-up bar, a tab of the
    // sheet or a window's control lies in an edge zone often enough, and must not move the board.
    bool PointerReachesBoard() const;

    // With two or more touches (a pinch) the position is left as it is.
    QVector3D CameraFixedPosition(const QVector3D& position) override;

    // The board's drag by a pointer pressed on it, at view pixels (y up). A press in an edge zone,
    // on a widget or during a glide starts none.
    void OnPointerDown(const QPointF& screen);
    void OnDrag(const QPointF& screen);
    void OnPointerUp();

    // The world point under a view pixel.
    QVector3D ScreenToWorld(const QPointF& screen) const;

protected:
    void OnUpdate() override;

private:
    void EdgeScroll();

    QVector3D offset_;
};
