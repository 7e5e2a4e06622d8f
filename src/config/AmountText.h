#pragma once

#include "engine/RandomGenerator.h"

#include <cstdint>
#include <string>

// Amounts as the player reads them: grouped by the locale's conventions, or blurred into a range
// of money steps in the display currency. They join the helpers of utils/Helpers.h.
namespace Helpers {

// An imprecise value as a range "lo – hi" (one number when both ends meet) that always holds the
// value: spread by SettingsManager::blurOffsetMinMax, optionally narrowed at random, widened by
// offsetFactor (downward when negative), rounded outward to money steps, in the one form of a
// range (Localization::units::RangeFormat). With isCurrency each end is a whole money text. The narrowing draws from the
// given generator, the rules' one when none is given (windows pass the presentation one).
std::string BlurStringFromInt(int32_t value, bool isCurrency, bool randomize, float offsetFactor,
                              RandomGenerator* draws = nullptr);

// A whole number grouped by the process locale's conventions, as "{0:n0}" writes it.
std::string GroupedNumber(int64_t value);
// The same with that many decimals ("{0:nD}"); scaled is the value in units of 10^-decimals.
std::string GroupedNumber(int64_t scaled, int decimals);

}  // namespace Helpers
