#include "ui/BoardCamera.h"

#include "engine/GameObject.h"
#include "game/BoardRing.h"
#include "ui/AspectRatio.h"
#include "ui/CameraMovement.h"
#include "ui/ZoomCamera.h"
#include "ui/board/BoardGeometry.h"

namespace {

using namespace BoardGeometry;

// The camera's defaults are given for a view 720 pixels high; on this board they are these.
constexpr double kGlideSpeedPixels = 300;
constexpr double kArrivalSquarePixels = 50;

}  // namespace

void BoardCamera::Fit(GameObject& camera, int32_t cellCount) {
    auto* movement = camera.getComponent<CameraMovement>();
    if (!movement)
        return;
    movement->cameraSize = ToUnits(kReferenceHeight / 2);
    movement->autoMoveSpeed = ToUnits(kGlideSpeedPixels);
    movement->endPointShift = ToUnits(kArrivalSquarePixels);
    const QRectF extent = BoardRing::Extent(cellCount);
    movement->boardSize = QVector2D(static_cast<float>(extent.width()), static_cast<float>(extent.height()));
    // The camera's size is fitted to the window's shape from this size, and zoomed around it.
    if (auto* fit = camera.getComponent<AspectRatio>())
        fit->originalCamSize = movement->cameraSize;
    if (auto* zoom = camera.getComponent<ZoomCamera>()) {
        zoom->minZoom = movement->cameraSize * 0.6f;
        zoom->maxZoom = movement->cameraSize * 1.5f;
        zoom->sensZoomPC = movement->cameraSize * 0.08f;
        zoom->sensZoomPhone = movement->cameraSize / 720.0f;
    }
    movement->UpdateCameraSettings(movement->viewSize.width(), movement->viewSize.height());
}
