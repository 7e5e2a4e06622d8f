#pragma once

#include <cstdint>

// The plural class of a count for Russian word forms: 0 for zero, 1 for 1, 21, 31...; 2 for 2-4,
// 22-24...; 5 for the rest and for 11-19 of every hundred. Key stems such as "hour_" take the class
// as their suffix.
class PluralsUtils {
public:
    static int32_t GetPlurals(int32_t n);
};
