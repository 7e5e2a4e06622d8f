#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// The one way a real number becomes an integer game value: truncation toward zero, saturating at
// the target's bounds, NaN giving 0. A plain cast of an out-of-range real is undefined behaviour.
class SafeConvert {
public:
    static int32_t ToInt32(double value) { return Truncate<int32_t>(value); }
    static int64_t ToInt64(double value) { return Truncate<int64_t>(value); }

private:
    template <std::signed_integral Int>
    static Int Truncate(double value) {
        if (std::isnan(value))
            return 0;
        // Both bounds are powers of two, so they are exact in a double.
        constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
        constexpr double pastHighest = -lowest;
        if (value >= pastHighest)
            return std::numeric_limits<Int>::max();
        if (value <= lowest)
            return std::numeric_limits<Int>::min();
        return static_cast<Int>(value);
    }
};
