/*
 * Prices an upgrade step, either fixed or as a percentage of the card's price.
 */
#include "cards/BusinessUpgrade.h"

#include "utils/SafeConvert.h"

#include <cmath>

int32_t BusinessUpgrade::GetPrice(int32_t cardPrice) const {
    if (pricePercent == 0)
        return price;
    // With -1010 and 15 percent, -151.5 rounds up to -151, giving -1161.
    const float step = std::ceil(static_cast<float>(cardPrice) / 100.0f * static_cast<float>(pricePercent));
    return SafeConvert::ToInt32(static_cast<double>(cardPrice) + static_cast<double>(step));
}
