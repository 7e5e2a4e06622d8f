#pragma once

#include <cstdint>
#include <string>

// The small texts of the bank's panels.
class BankTexts {
public:
    BankTexts() = delete;

    static inline const std::string kNoBreakSpace = "\xC2\xA0";

    // A yearly rate with one decimal, as "{0:p1}" writes it in the display language.
    static std::string PercentOneDecimal(float share);
    // A deposit's yearly rate as the model pays it: up to two decimals, trailing zeros dropped
    // (2.75%, 5.5%, 3%).
    static std::string Rate(float share);
    // A count and its unit word, joined by a no-break space.
    static std::string Counted(int64_t count, const std::string& unit);
};
