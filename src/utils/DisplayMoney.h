#pragma once

#include <cstdint>

// Game money and the money the player sees (game money times the currency multiplier), converted
// exactly: the multiplier is taken as the decimal it was chosen as (the settings offer it in
// tenths), so 33 shown at 0.3 is 110 and not 109.99... Results saturate at the 64-bit range.
class DisplayMoney {
public:
    explicit DisplayMoney(float currencyMod);

    // Shown amount of a game amount, rounded to the nearest unit (halves away from zero).
    int64_t ToDisplay(int64_t money) const;
    // The same, rounded toward zero.
    int64_t ToDisplayFloor(int64_t money) const;
    // Game amount of a shown amount, rounded toward zero.
    int64_t ToMoney(int64_t display) const;

private:
    // The multiplier as numerator / denominator, both positive; 0 / 1 for none.
    int64_t numerator_ = 0;
    int64_t denominator_ = 1;
};
