#pragma once

#include <cstdint>

// A band of starting cash in the editor's rules: every full step of cash inside it counts its points.
struct CashPointsData {
    int32_t min = 0;
    int32_t max = 0;
    int32_t step = 0;
    int32_t points = 0;
};
