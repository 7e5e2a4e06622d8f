#pragma once

#include <cstdint>

// A band of starting age in the editor's rules: every year of age inside it counts its points.
struct AgeIntervalPointsData {
    int32_t min = 0;
    int32_t max = 0;
    int32_t points = 0;
};
