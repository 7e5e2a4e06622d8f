/*
 * Does decimal arithmetic on digits times a power of ten, held in 128 bits. FromFloat takes the
 * digits from the float's printed form, multiplication multiplies digits and adds exponents, and
 * rounding waits until Scaled. So 45 times 0.7f is 315 with exponent -1, and Scaled(0) makes it
 * 32.
 */
#include "config/DecimalNumber.h"

#include "engine/Debug.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

using Digits = DecimalNumber::Digits;

// Large enough for any product of two 64-bit digit strings; 10^38 is the largest power that fits.
constexpr int32_t maxPowerOfTen = 38;

// Nothing here checks for overflow: callers keep the power at or below maxPowerOfTen.
Digits PowerOfTen(int32_t power) {
    Digits result = 1;
    for (int32_t i = 0; i < power; ++i)
        result *= 10;
    return result;
}

int64_t Saturated(Digits value) {
    if (value > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(int64_t value) {
    return DecimalNumber(value, 0);
}

DecimalNumber DecimalNumber::FromFloat(float value) {
    // These would print as words without an exponent mark, which the parsing below relies on.
    if (!std::isfinite(value)) {
        Debug::LogWarning("DecimalNumber: a money amount that is not a finite number counts as 0");
        return DecimalNumber(0, 0);
    }
    // The shortest round-trip form in scientific notation has at most nine significant digits.
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view text(buffer.data(), written.ptr);
    const std::size_t exponentMark = text.find('e');

    Digits digits = 0;
    int32_t fractionDigits = 0;
    bool afterPoint = false;
    // 12.5f prints as 1.25e+01: the digits become 125 with two after the point, and exponent 1
    // less 2 gives 125 times 10^-1. The minus sign is skipped here and put back from the value at
    // the end.
    for (const char c : text.substr(0, exponentMark)) {
        if (c == '.') {
            afterPoint = true;
        } else if (c != '-') {
            digits = digits * 10 + (c - '0');
            fractionDigits += afterPoint ? 1 : 0;
        }
    }
    std::string_view exponentText = text.substr(exponentMark + 1);
    // std::from_chars accepts no leading plus; left in place, it would leave the exponent at 0.
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int32_t exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    return DecimalNumber(value < 0 ? -digits : digits, exponent - fractionDigits);
}

DecimalNumber DecimalNumber::operator*(const DecimalNumber& other) const {
    Digits product = 0;
    // An integer of 64 bits times a float's nine digits always fits; only products of products
    // could overflow.
    if (__builtin_mul_overflow(digits_, other.digits_, &product)) {
        Debug::LogError("DecimalNumber: product out of range");
        const bool negative = (digits_ < 0) != (other.digits_ < 0);
        // This is 2^127 - 1, built in steps that never leave the signed range.
        const Digits largest = (((Digits{1} << 126) - 1) << 1) + 1;
        return DecimalNumber(negative ? -largest : largest, exponent_ + other.exponent_);
    }
    return DecimalNumber(product, exponent_ + other.exponent_);
}

int64_t DecimalNumber::Scaled(int decimals) const {
    // For 315 with exponent -1, no decimals give shift -1, a division by 10; two decimals give
    // shift 1, so 3150.
    const int32_t shift = exponent_ + decimals;
    if (shift >= 0) {
        Digits scaled = 0;
        if (shift > maxPowerOfTen || __builtin_mul_overflow(digits_, PowerOfTen(shift), &scaled))
            return digits_ < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        return Saturated(scaled);
    }
    // 128-bit digits stay below 1.8 times 10^38, so a division by 10^39 or more leaves less than a
    // half and rounds to 0.
    if (-shift > maxPowerOfTen)
        return 0;
    const Digits divisor = PowerOfTen(-shift);
    // Division truncates toward zero and the remainder takes the sign of the digits: -315 by 10
    // gives -31 and -5. The magnitude 5 reaches half of 10, so the result is -32.
    Digits quotient = digits_ / divisor;
    const Digits remainder = digits_ % divisor;
    const Digits magnitude = remainder < 0 ? -remainder : remainder;
    // Half away from zero; compared without doubling, which could overflow.
    if (magnitude >= divisor - magnitude)
        quotient += digits_ < 0 ? -1 : 1;
    return Saturated(quotient);
}
