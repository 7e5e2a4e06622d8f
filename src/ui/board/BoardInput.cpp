/*
 * Turns recorded input into the camera's pointer state. Feed overwrites position, focus, widget
 * and wheel values on each call, FeedTouches replaces just the touch list, and both convert their
 * points through ToCamera.
 */
#include "ui/board/BoardInput.h"

#include "ui/CameraMovement.h"
#include "ui/InputRecord.h"
#include "ui/board/WindowLayer.h"

#include <QGraphicsView>
#include <QTouchEvent>

QPointF BoardInput::ToCamera(const QPointF& viewportPoint, int viewportHeight) {
    // In a viewport 600 pixels high, a y of 150 from the top becomes 450 from the bottom.
    return {viewportPoint.x(), viewportHeight - viewportPoint.y()};
}

void BoardInput::Feed(CameraMovement& camera, const QGraphicsView& view, const QWidget* windowLayer) {
    const QWidget* viewport = view.viewport();
    camera.viewSize = viewport->size();
    const QWidget* window = view.window();
    // The record holds the pointer in the game window's coordinates.
    const QPointF inWindow = InputRecord::Current().pointer();
    const QPointF inViewport = viewport->mapFrom(window, inWindow);
    camera.pointer.position = ToCamera(inViewport, viewport->height());
    camera.pointer.inFocusedWindow = window->isActiveWindow() && QRectF(viewport->rect()).contains(inViewport);
    camera.pointer.overUIObject =
        windowLayer && WindowLayer::TakesPointerAt(*windowLayer, windowLayer->mapFrom(window, inWindow.toPoint()));
    camera.pointer.wheelSteps = InputRecord::Current().wheel();
}

void BoardInput::FeedTouches(CameraMovement& camera, const QTouchEvent& event, int viewportHeight) {
    camera.pointer.touches.clear();
    if (event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel)
        return;
    for (const QEventPoint& point : event.points()) {
        // The event that reports a lifted finger still lists it, so it is dropped here.
        if (point.state() == QEventPoint::Released)
            continue;
        const QPointF now = ToCamera(point.position(), viewportHeight);
        const QPointF before = ToCamera(point.lastPosition(), viewportHeight);
        // Both points are already turned over, so a finger moving up gives a positive y.
        camera.pointer.touches.push_back({now, now - before});
    }
}
