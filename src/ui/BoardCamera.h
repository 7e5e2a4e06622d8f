#pragma once

#include <QSize>

#include <cstdint>

class CameraMovement;
class GameObject;

// The board camera's scene values: its size (half the view's height), its glide speed and the
// square of its arrival in board units, the board's extent, and the zoom's bounds around that
// size. They belong to the game scene, not to a screen: the glide to a new player holds the turn
// engine, so a party without a screen glides as the one on screen does.
class BoardCamera {
public:
    BoardCamera() = delete;

    // Fits the camera components on the object to a board of that many cells, for the camera's
    // view size.
    static void Fit(GameObject& camera, int32_t cellCount);
    // The board's extent and the pan limits for a view of that size, at every change of it: the
    // extent reaches half a view past the outermost cells' centres on every side, so the camera can
    // bring any cell to the view's centre, clear of the panels along the window's edges.
    static void FitToView(CameraMovement& camera, int32_t cellCount, QSize view);
};
