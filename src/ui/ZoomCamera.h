#pragma once

#include "engine/Component.h"

class CameraMovement;

// Zooms the board camera: a two-finger pinch, and on the desktop the mouse wheel, through the same
// clamps. Only while the interface is free, no turn or service window is open and the pointer is
// not on a widget.
class ZoomCamera : public Component {
public:
    // Bounds of the camera's size (half the view's height in board units).
    float minZoom = 200;
    float maxZoom = 540;
    // Size units per wheel notch.
    float sensZoomPC = 30;
    // Size units per pixel of pinch.
    float sensZoomPhone = 0.5f;

    // A step of exactly 0 changes nothing; any other is clamped into minZoom..maxZoom.
    void Zoom(float value);

protected:
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    CameraMovement* cam_ = nullptr;
};
