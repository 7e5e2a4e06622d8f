#pragma once

#include <cstdint>

// Whether the player may act on the board: Free, a menu window is open, or something blocks
// (a blocking window, a moving token, a computer opponent's turn).
enum class UIState : int32_t {
    Free = 0,
    Menu = 1,
    Blocked = 2,
};
