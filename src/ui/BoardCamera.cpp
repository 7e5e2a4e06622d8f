#include "ui/BoardCamera.h"

#include "engine/GameObject.h"
#include "ui/AspectRatio.h"
#include "ui/CameraMovement.h"
#include "ui/ZoomCamera.h"

void BoardCamera::Fit(GameObject& camera, int32_t cellCount) {
    auto* movement = camera.getComponent<CameraMovement>();
    if (!movement)
        return;
    movement->FitToBoard(cellCount);
    // The camera's size is fitted to the window's shape from this size, and zoomed around it.
    if (auto* fit = camera.getComponent<AspectRatio>())
        fit->originalCamSize = movement->cameraSize;
    if (auto* zoom = camera.getComponent<ZoomCamera>()) {
        zoom->minZoom = movement->cameraSize * 0.6f;
        zoom->maxZoom = movement->cameraSize * 1.5f;
        zoom->sensZoomPC = movement->cameraSize * 0.08f;
        zoom->sensZoomPhone = movement->cameraSize / 720.0f;
    }
    FitToView(*movement, cellCount, movement->viewSize);
}

void BoardCamera::FitToView(CameraMovement& camera, int32_t cellCount, QSize view) {
    camera.viewSize = view;
    // Half the view is taken at the camera's size fitted to the view's shape, so a zoom does not
    // change how far the board pans.
    AspectRatio* fit = camera.gameObject()->getComponent<AspectRatio>();
    const float halfHeight =
        fit && !view.isEmpty() ? fit->CameraSizeFor(view.width(), view.height()) : camera.cameraSize;
    camera.FitBoardSize(cellCount, halfHeight);
}
