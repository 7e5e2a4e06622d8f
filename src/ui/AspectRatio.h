#pragma once

#include "engine/Component.h"

#include <QSize>
#include <QSizeF>

class CameraMovement;

// Fits the board camera to the shape of the view: the camera's size follows from a reference
// ratio, so a chosen extent of the board stays visible on every window shape. After a change of the
// view's size it adjusts the camera, then rebuilds the pan limits, as the resolution setting does.
class AspectRatio : public Component {
public:
    enum class RatioEnum { Ratio_4_3 = 0, Ratio_16_9 = 1, Ratio_3_4 = 2, Ratio_9_16 = 3 };

    // The view's size when the camera was last fitted.
    QSize resolution;
    QSizeF aspectRatio{4, 3};
    RatioEnum ratio = RatioEnum::Ratio_16_9;
    // Keep adjusting after creation; only when the view's size changes (else every frame).
    bool continuous = true;
    bool onResolutionChange = true;
    // The camera's size designed for the reference ratio.
    float originalCamSize = 360;

    // Sets the camera's size for the view; nothing while the view has no area.
    void AdjustCameraViewPort();
    // Adjusts when due.
    void Apply();
    // The camera's size for a view of that many pixels.
    float CameraSizeFor(int width, int height);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    CameraMovement* cam_ = nullptr;
};
