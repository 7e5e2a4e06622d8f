#include "ui/BoardCamera.h"

#include "engine/GameObject.h"
#include "game/BoardRing.h"
#include "ui/AspectRatio.h"
#include "ui/CameraMovement.h"
#include "ui/ZoomCamera.h"
#include "ui/board/BoardGeometry.h"

#include <algorithm>
#include <cmath>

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
    if (view.isEmpty())
        return;
    QVector2D reach;
    for (int32_t i = 0; i < cellCount; ++i) {
        const QVector3D at = BoardRing::Position(i);
        reach = QVector2D(std::max(reach.x(), std::abs(at.x())), std::max(reach.y(), std::abs(at.y())));
    }
    // Half the view is taken at the camera's size fitted to the view's shape, so a zoom does not
    // change how far the board pans.
    AspectRatio* fit = camera.gameObject()->getComponent<AspectRatio>();
    const float halfHeight = fit ? fit->CameraSizeFor(view.width(), view.height()) : camera.cameraSize;
    const float halfWidth = halfHeight * static_cast<float>(view.width()) / static_cast<float>(view.height());
    camera.boardSize = 2 * (reach + QVector2D(halfWidth, halfHeight));
    camera.UpdateCameraSettings(view.width(), view.height());
}
