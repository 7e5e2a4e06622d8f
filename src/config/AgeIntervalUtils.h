#pragma once

#include <cstdint>

// The age bands of the settings (SettingsManager::AgeIntervals), as the character editor reads them.
class AgeIntervalUtils {
public:
    // Position of the last band with MinAge <= age < MaxAge, or 0 when there is none.
    static int32_t CalculateAgeInterval(int32_t age);
    // Free hours a month that the age costs: each completed band counts ten years of its fine, the
    // band the age is in counts the years above its MinAge.
    static int32_t CalculateAgeFine(int32_t age);
};
