#pragma once

#include <cstdint>

class GameObject;

// The board camera's scene values: its size (half the view's height), its glide speed and the
// square of its arrival in board units, the board's extent, and the zoom's bounds around that
// size. They belong to the game scene, not to a screen: the glide to a new player holds the turn
// engine, so a party without a screen glides as the one on screen does.
class BoardCamera {
public:
    BoardCamera() = delete;

    // Fits the camera components on the object to a board of that many cells.
    static void Fit(GameObject& camera, int32_t cellCount);
};
