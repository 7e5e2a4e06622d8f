#pragma once

#include <cstdint>

enum class GameDifficulty : int32_t {
    Tutorial = 0,
    Easy = 1,
    Medium = 2,
    High = 3,
    Special = 4,
    HardCore = 5,
};
