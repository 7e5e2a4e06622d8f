/*
 * Turns the cash bands into a flat list of selectable amounts and finds the entry that stands for
 * a given sum.
 */
#include "editor/EditorCashList.h"

#include <algorithm>
#include <cmath>

std::vector<int64_t> EditorCashList::Build(const CharacterEditorSettings& rules) {
    std::vector<int64_t> values;
    if (rules.cashSettings.empty())
        return values;
    // A step of 0 would keep the loop below from ending.
    const bool stepsRise = std::all_of(rules.cashSettings.begin(), rules.cashSettings.end(),
                                       [](const CashPointsData& band) { return band.step > 0; });
    if (!stepsRise)
        return values;
    // The last max itself is left out: at steps of 500 up to 2000 the list ends with 1500.
    for (int64_t v = 0; v < rules.cashSettings.back().max; v += rules.GetCashStep(v))
        values.push_back(v);
    return values;
}

std::size_t EditorCashList::NearestIndex(const std::vector<int64_t>& values, int64_t money) {
    std::size_t nearest = 0;
    double best = INFINITY;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double distance = std::fabs(static_cast<double>(values[i]) - static_cast<double>(money));
        // For 0, 500, 1000 and money 750, entries 1 and 2 are both 250 away, and index 2 wins.
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}
