#pragma once

#include "ui/BoardPointer.h"

#include <QPointF>

class CameraMovement;
class QGraphicsView;
class QTouchEvent;
class QWidget;

// The board camera's input from the game screen: the pointer, the wheel, the touches and whether
// a widget of the window layer is under the pointer. Qt's y runs down, the camera's up: the one
// place that turns it over is `ToCamera`.
class BoardInput {
public:
    BoardInput() = delete;

    // A point of the board view's viewport, in the camera's screen frame (from the lower left).
    static QPointF ToCamera(const QPointF& viewportPoint, int viewportHeight);

    // Once a frame, before the camera runs: the pointer (from the frame's input record), whether
    // the window has the focus and the pointer is in the view, the widget under it, the wheel.
    static void Feed(CameraMovement& camera, const QGraphicsView& view, const QWidget* windowLayer);
    // The touch points of a touch event, each with its movement since the last one.
    static void FeedTouches(CameraMovement& camera, const QTouchEvent& event, int viewportHeight);
};
