#pragma once

#include "editor/CharacterEditorSettings.h"

#include <cstdint>

// The running budget of the open editor: points left and free hours left, moved by old/new pairs
// of values. Works on rules already normalised (CharacterEditorSettings::NormaliseSigns): a
// positive point value costs points, a positive hour value gives hours.
class PointsCalculator {
public:
    // Keeps the rules (not copied: they must outlive the calculator) and starts both totals at 0.
    void LoadData(const CharacterEditorSettings* data);
    void SetUsedPoints(int32_t points) { score_ = points; }
    void SetTime(int32_t hours) { time_ = hours; }
    // The budget of a difficulty value, as a point value (held negative for a budget that gives
    // points); 0 for Tutorial or any unknown value.
    int32_t GetDifficultyPoints(int32_t difficulty) const;
    // Refunds the old value and charges the new one; returns the points left.
    int32_t CalculatePoints(int32_t oldPoints, int32_t newPoints);
    // Takes back the old hours and adds the new ones; returns the hours left.
    int32_t CalculateTime(int32_t oldTime, int32_t newTime);
    // The bands are consecutive slices of the cash from 0: every full step paid counts the band's points.
    int32_t CalculateCashPoints(int64_t cash) const;
    // Every year from a band's min up to the smaller of the age and its max counts the band's points.
    int32_t GetAgeIntervalPoints(int32_t age) const;

    int32_t score() const { return score_; }
    int32_t time() const { return time_; }

private:
    const CharacterEditorSettings* data_ = nullptr;
    int32_t score_ = 0;
    int32_t time_ = 0;
};
