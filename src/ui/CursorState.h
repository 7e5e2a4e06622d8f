#pragma once

#include <cstdint>

// The mouse cursor's states: over a button, over or holding something to drag, over a text field.
enum class CursorState : int32_t {
    Default = 0,
    Click = 1,
    OpenHand = 2,
    Catch = 3,
    Edit = 4,
};
