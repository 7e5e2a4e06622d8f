#pragma once

#include <QSize>

#include <cstdint>

class CameraMovement;
class GameObject;

// The screen's board camera fitted to the board: the glide's values as the party's scene has them,
// then the zoom's bounds around the camera's size and the board's extent for the view's shape.
class BoardCamera {
public:
    BoardCamera() = delete;

    // Fits the camera components on the object to a board of that many cells, for the camera's
    // view size.
    static void Fit(GameObject& camera, int32_t cellCount);
    // The board's extent and the pan limits for a view of that size, at every change of it, taken at
    // the camera's size fitted to the view's shape.
    static void FitToView(CameraMovement& camera, int32_t cellCount, QSize view);
};
