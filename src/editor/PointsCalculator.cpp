/*
 * Keeps two running totals, points and hours, and works out point values for a difficulty, a sum
 * of cash and an age. A change comes in as an old/new pair, so one call takes back the former
 * choice and applies the next. The value lookups read only the loaded rules, give 0 without them
 * and leave both totals alone.
 */
#include "editor/PointsCalculator.h"

#include "utils/GameDifficulty.h"
#include "utils/Helpers.h"

#include <algorithm>

void PointsCalculator::LoadData(const CharacterEditorSettings* data) {
    data_ = data;
    score_ = 0;
    time_ = 0;
}

int32_t PointsCalculator::GetDifficultyPoints(int32_t difficulty) const {
    if (!data_)
        return 0;
    switch (static_cast<GameDifficulty>(difficulty)) {
        case GameDifficulty::Easy:
            return data_->difficulty_Easy;
        case GameDifficulty::Medium:
            return data_->difficulty_Medium;
        case GameDifficulty::High:
            return data_->difficulty_High;
        case GameDifficulty::Special:
            return data_->difficulty_Special;
        case GameDifficulty::HardCore:
            return data_->difficulty_HardCore;
        default:
            return 0;
    }
}

int32_t PointsCalculator::CalculatePoints(int32_t oldPoints, int32_t newPoints) {
    // Widened before negating, since -INT32_MIN does not fit 32 bits. With 10 left, old 3 and new
    // 5 leave 8.
    score_ = Helpers::SafeIntAddition(Helpers::SafeIntAddition(score_, oldPoints), -int64_t{newPoints});
    return score_;
}

int32_t PointsCalculator::CalculateTime(int32_t oldTime, int32_t newTime) {
    time_ = Helpers::SafeIntAddition(Helpers::SafeIntAddition(time_, -int64_t{oldTime}), newTime);
    return time_;
}

int32_t PointsCalculator::CalculateCashPoints(int64_t cash) const {
    if (!data_)
        return 0;
    int32_t sum = 0;
    int64_t remaining = cash;
    for (const CashPointsData& band : data_->cashSettings) {
        if (remaining < 0 || band.step <= 0)
            break;
        // A part of the band shorter than one step is ignored.
        const int64_t count = (int64_t{band.max} - band.min) / band.step;
        for (int64_t i = 0; i < count; ++i) {
            // Paid before it counts: 600 in steps of 250 counts two, and the third ends the sum.
            remaining -= band.step;
            if (remaining < 0)
                return sum;
            sum = Helpers::SafeIntAddition(sum, band.points);
        }
    }
    return sum;
}

int32_t PointsCalculator::GetAgeIntervalPoints(int32_t age) const {
    if (!data_)
        return 0;
    int32_t sum = 0;
    for (const AgeIntervalPointsData& band : data_->ageIntervals) {
        // Relies on bands sorted by rising min.
        if (band.min > age)
            break;
        const int64_t years = std::min(age, band.max) - int64_t{band.min};
        sum = Helpers::SafeIntAddition(sum, years * band.points);
    }
    return sum;
}
