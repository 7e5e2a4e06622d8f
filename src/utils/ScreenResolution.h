#pragma once

#include <cstdint>

// A screen mode the device offers or the window uses.
struct ScreenResolution {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 0;
};
