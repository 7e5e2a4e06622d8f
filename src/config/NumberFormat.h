#pragma once

#include <QLocale>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A money format: the number conventions of a language (digit grouping, group and decimal
// separators, minus sign; the digits stay Western) with a currency symbol placed by one of four positions:
//   0 symbol number, 1 number symbol, 2 symbol space number, 3 number space symbol.
// Negative amounts are minus, symbol, number, except position 3: minus, number, space, symbol.
// The space is a no-break one (U+00A0).
// Any other position writes as position 1.
class NumberFormat {
public:
    NumberFormat();
    NumberFormat(const QLocale& locale, int32_t currencyPosition, std::string currencySymbol);

    // The platform's number data for a two-letter language code in any case; the data of "en" for
    // a code the platform has no data for.
    static QLocale LocaleForLanguageCode(const std::string& code);
    // A whole number grouped by the locale's conventions (the C locale's too, which Qt leaves
    // ungrouped by default), in Western digits whatever digits the language writes.
    static QString GroupedDigits(QLocale locale, uint64_t magnitude);
    // The same with that many decimals after the locale's decimal point; the magnitude is in
    // units of 10^-decimals.
    static QString GroupedDecimal(QLocale locale, uint64_t scaledMagnitude, int decimals);

    // scaled is the amount in units of 10^-decimals.
    std::string FormatCurrency(int64_t scaled, int decimals) const;
    // A whole amount read back from a money text of this format: blanks around it, the currency
    // symbol before or after the number, group separators (a plain space where the language groups
    // with a no-break one), a leading or trailing minus or parentheses, and a decimal part of zeros.
    // None for anything else, or beyond 64 bits.
    std::optional<int64_t> ParseCurrency(const std::string& text) const;

    const std::string& currencySymbol() const { return currencySymbol_; }
    int32_t currencyPosition() const { return currencyPosition_; }
    std::string cultureName() const;

private:
    std::string Format(int64_t scaled, int decimals) const;

    QLocale locale_;
    int32_t currencyPosition_;
    std::string currencySymbol_;
    // The amounts formatted last, by a hash of the amount: a turn writes the same prices and sums
    // over and over (offers, the balance sheet, the game log), and the locale's grouping is slow.
    struct Formatted {
        int64_t scaled = 0;
        int decimals = -1;
        std::string text;
    };
    mutable std::array<Formatted, 128> formatted_;
};
