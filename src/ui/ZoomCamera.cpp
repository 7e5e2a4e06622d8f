#include "ui/ZoomCamera.h"

#include "engine/GameObject.h"
#include "ui/CameraMovement.h"

#include <QLineF>

#include <algorithm>

void ZoomCamera::OnFirstRun() {
    cam_ = gameObject()->getComponent<CameraMovement>();
}

void ZoomCamera::Zoom(float value) {
    if (value == 0 || !cam_)
        return;
    // Bounds given the wrong way round still bound: std::clamp with crossed bounds is undefined.
    cam_->cameraSize = std::min(std::max(cam_->cameraSize + value, minZoom), std::max(minZoom, maxZoom));
}

void ZoomCamera::OnUpdate() {
    if (!cam_)
        return;
    if (!cam_->PointerReachesBoard())
        return;
    const BoardPointer& pointer = cam_->pointer;
    // The wheel away from the player zooms in, as on the desktop's maps.
    if (pointer.wheelSteps != 0)
        Zoom(-pointer.wheelSteps * sensZoomPC);
    if (pointer.touches.size() != 2)
        return;
    const BoardPointer::Touch& first = pointer.touches[0];
    const BoardPointer::Touch& second = pointer.touches[1];
    const double previous = QLineF(first.position - first.delta, second.position - second.delta).length();
    const double current = QLineF(first.position, second.position).length();
    // Spreading the fingers zooms in.
    Zoom(static_cast<float>(previous - current) * sensZoomPhone);
}
