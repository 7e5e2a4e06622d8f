/*
 * Turns amounts into display text, either as a deliberately vague range or as an exact grouped
 * number. The range is built in steps: spread around the value, optional random narrowing, a
 * one-sided offset, rounding to money steps, and a last correction that keeps the value inside.
 * The formatting at the end uses either currency texts or the grouping functions below.
 */
#include "config/AmountText.h"

#include "config/Localization.h"
#include "config/NumberFormat.h"
#include "config/SettingsManager.h"
#include "engine/Random.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

std::string Helpers::BlurStringFromInt(int32_t value, bool isCurrency, bool randomize, float offsetFactor,
                                       RandomGenerator* draws) {
    // 64 bits: the spread and the offset of a large value would overflow 32.
    const int64_t spread =
        SafeConvert::ToInt32(std::ceil(SettingsManager::blurOffsetMinMax * static_cast<float>(value)));
    int64_t lo = int64_t{value} - spread;
    int64_t hi = int64_t{value} + spread;
    // Each end is drawn between its full spread and the value, so the range can shrink but not
    // lose the value. The low end is drawn first; swapping the draws would change the results of a
    // given generator sequence.
    if (randomize) {
        const int32_t lowest = SafeIntAddition(value, -spread);
        const int32_t highest = SafeIntAddition(value, spread);
        lo = draws ? draws->Range(lowest, value) : Random::Range(lowest, value);
        hi = draws ? draws->Range(value, highest) : Random::Range(value, highest);
    }
    const int64_t offset = SafeConvert::ToInt32(std::ceil(static_cast<float>(value) * offsetFactor));
    // Only one end moves. For value 1000 with a spread setting of 0.25 the ends are 750 and 1250;
    // an offsetFactor of -0.125 lowers the first to 625 and leaves the second.
    if (offset <= 0)
        lo += offset;
    else
        hi += offset;

    // Values below 100 round to whole units, since a larger money step could swamp them.
    const float factor = value < 100 ? 1.0f : SettingsManager::loanRoundFactor;
    // The low end rounds down and stops at zero, while the high end rounds up.
    int64_t low = std::max(MoneyFloor(static_cast<float>(lo), factor), 0);
    int64_t high = MoneyCeil(static_cast<float>(hi), factor);
    if (high < low || high < 0)
        high = low;
    // These two lines come last so that no earlier step can leave the value outside the range.
    high = std::max<int64_t>(high, value);
    low = std::min<int64_t>(low, value);

    if (isCurrency) {
        if (low == high)
            return Localization::units::CurrencyFormat(low);
        return Localization::units::CurrencyRangeFormat(low, high);
    }
    // Both ends are 0 or more.
    const std::string lowText = GroupedNumber(low);
    return low == high ? lowText : Localization::units::RangeFormat(lowText, GroupedNumber(high));
}

std::string Helpers::GroupedNumber(int64_t value) {
    return GroupedNumber(value, 0);
}

std::string Helpers::GroupedNumber(int64_t scaled, int decimals) {
    const QLocale locale;
    // The magnitude of the most negative value does not fit a signed 64-bit integer.
    const uint64_t magnitude = scaled < 0 ? uint64_t{0} - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    // The digits are formatted from the magnitude alone and the locale's minus sign is put in
    // front afterwards. A scaled value of -12345 with 2 decimals stands for -123.45.
    const QString digits = NumberFormat::GroupedDecimal(locale, magnitude, decimals);
    return (scaled < 0 ? locale.negativeSign() + digits : digits).toStdString();
}
