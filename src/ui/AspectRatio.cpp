#include "ui/AspectRatio.h"

#include "engine/GameObject.h"
#include "ui/CameraMovement.h"

void AspectRatio::OnCreate() {
    cam_ = gameObject()->getComponent<CameraMovement>();
}

// At the first run rather than at creation: the view's size is told once the scene is built. The
// limits are built again for the fitted size, whichever component ran first.
void AspectRatio::OnFirstRun() {
    if (!cam_)
        cam_ = gameObject()->getComponent<CameraMovement>();
    if (!cam_)
        return;
    resolution = cam_->viewSize;
    AdjustCameraViewPort();
    if (resolution.width() > 0 && resolution.height() > 0)
        cam_->UpdateCameraSettings(resolution.width(), resolution.height());
}

float AspectRatio::CameraSizeFor(int width, int height) {
    switch (ratio) {
        case RatioEnum::Ratio_4_3:
            aspectRatio = {4, 3};
            break;
        case RatioEnum::Ratio_16_9:
            aspectRatio = {16, 9};
            break;
        case RatioEnum::Ratio_3_4:
            aspectRatio = {3, 4};
            break;
        case RatioEnum::Ratio_9_16:
            aspectRatio = {9, 16};
            break;
    }
    const float target = static_cast<float>(aspectRatio.width() / aspectRatio.height());
    const float screen = static_cast<float>(width) / static_cast<float>(height);
    switch (ratio) {
        case RatioEnum::Ratio_4_3:
        case RatioEnum::Ratio_9_16:
            // The visible width stays what it is at the reference ratio.
            return originalCamSize / (screen / target);
        case RatioEnum::Ratio_16_9:
        case RatioEnum::Ratio_3_4:
            // The visible height stays.
            return originalCamSize;
    }
    return 1;
}

void AspectRatio::AdjustCameraViewPort() {
    if (!cam_)
        return;
    const QSize view = cam_->viewSize;
    // A minimised window has no shape to fit.
    if (view.width() <= 0 || view.height() <= 0)
        return;
    const float size = CameraSizeFor(view.width(), view.height());
    if (cam_->cameraSize != size)
        cam_->cameraSize = size;
}

void AspectRatio::Apply() {
    if (!continuous || !cam_)
        return;
    if (!onResolutionChange) {
        AdjustCameraViewPort();
        return;
    }
    const QSize view = cam_->viewSize;
    if (view == resolution || view.width() <= 0 || view.height() <= 0)
        return;
    resolution = view;
    AdjustCameraViewPort();
    cam_->UpdateCameraSettings(view.width(), view.height());
}

void AspectRatio::OnUpdate() {
    Apply();
}
