/*
 * Looks up an age in the configured bands, for its position or its accumulated cost. Both walks
 * stop at the first band that starts above the age, so the bands must be sorted by ascending
 * MinAge.
 */
#include "config/AgeIntervalUtils.h"

#include "config/SettingsManager.h"

#include <algorithm>

int32_t AgeIntervalUtils::CalculateAgeInterval(int32_t age) {
    int32_t position = 0;
    const std::vector<AgeInterval>& intervals = SettingsManager::AgeIntervals;
    for (std::size_t i = 0; i < intervals.size() && intervals[i].MinAge() <= age; ++i) {
        // A later match overwrites an earlier one, so overlapping bands yield the last.
        if (intervals[i].MaxAge() > age)
            position = static_cast<int32_t>(i);
    }
    return position;
}

int32_t AgeIntervalUtils::CalculateAgeFine(int32_t age) {
    if (age < 0)
        return 0;
    // 64-bit so that a settings file with absurd bands cannot overflow the sum.
    int64_t fine = 0;
    for (const AgeInterval& interval : SettingsManager::AgeIntervals) {
        if (interval.MinAge() > age)
            break;
        // With bands 20-30 at fine 2 and 30-40 at fine 3, age 34 costs 10 * 2 + 4 * 3 = 32.
        const int64_t years = age > interval.MaxAge() ? 10 : int64_t{age} - interval.MinAge();
        fine += interval.Fine() * years;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(fine, INT32_MIN, INT32_MAX));
}
