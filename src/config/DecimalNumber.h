#pragma once

#include <cstdint>

// An exact decimal number, digits times a power of ten. Money texts multiply amounts by the display
// multiplier with it, so that 45 times 0.7 is 31.5 (and shows as 32), and an amount of eight or more
// digits keeps every digit, which a single-precision product would not.
class DecimalNumber {
public:
    static DecimalNumber FromInteger(int64_t value);
    // The shortest decimal form that reads back as the float: 0.7f counts as 0.7. Not-a-number and
    // the infinities count as 0.
    static DecimalNumber FromFloat(float value);

    // Exact for a number from FromInteger times one from FromFloat.
    DecimalNumber operator*(const DecimalNumber& other) const;

    // The number in units of 10^-decimals (decimals from 0 to 9), rounded half away from zero and
    // saturated to the 64-bit range.
    int64_t Scaled(int decimals) const;

    __extension__ using Digits = __int128;

private:
    DecimalNumber(Digits digits, int32_t exponent) : digits_(digits), exponent_(exponent) {}

    Digits digits_;
    int32_t exponent_;
};
