#include "utils/DisplayMoney.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Products of two 64-bit amounts fit; GCC's own type, hence the extension mark.
__extension__ typedef __int128 Wide;

// Six decimals hold every multiplier the settings offer and leave room in 128 bits.
constexpr int64_t kDecimals = 1'000'000;

int64_t Saturate(Wide value) {
    constexpr auto hi = std::numeric_limits<int64_t>::max();
    constexpr auto lo = std::numeric_limits<int64_t>::min();
    return value > hi ? hi : value < lo ? lo : static_cast<int64_t>(value);
}

// a / b rounded toward zero, or to the nearest with halves away from zero; b > 0.
Wide Divide(Wide a, Wide b, bool nearest) {
    if (!nearest)
        return a / b;
    const Wide magnitude = a < 0 ? -a : a;
    const Wide rounded = (magnitude * 2 + b) / (b * 2);
    return a < 0 ? -rounded : rounded;
}

}  // namespace

DisplayMoney::DisplayMoney(float currencyMod) {
    // A multiplier of 0, below or beyond any amount (or not a number) shows nothing.
    if (!(currencyMod > 0) || currencyMod > 1e9f)
        return;
    numerator_ = std::llround(static_cast<double>(currencyMod) * kDecimals);
    denominator_ = kDecimals;
    if (numerator_ == 0) {
        denominator_ = 1;
        return;
    }
    const int64_t common = std::gcd(numerator_, denominator_);
    numerator_ /= common;
    denominator_ /= common;
}

int64_t DisplayMoney::ToDisplay(int64_t money) const {
    return Saturate(Divide(static_cast<Wide>(money) * numerator_, denominator_, true));
}

int64_t DisplayMoney::ToDisplayFloor(int64_t money) const {
    return Saturate(Divide(static_cast<Wide>(money) * numerator_, denominator_, false));
}

int64_t DisplayMoney::ToMoney(int64_t display) const {
    if (numerator_ == 0)
        return 0;
    return Saturate(Divide(static_cast<Wide>(display) * denominator_, numerator_, false));
}
