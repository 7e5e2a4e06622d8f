/*
 * Checks how whole-number amounts become money texts and how such texts are read back. A
 * NumberFormat joins a Qt locale, which brings the separators, with a symbol and its position.
 * FormatCurrency and ParseCurrency then work from those three alone.
 */
#include "config/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// Stands between symbol and number at positions 2 and 3, and between digit groups in Russian.
const std::string nbsp = "\u00A0";

TEST(NumberFormat, PlacesTheSymbolByPosition) {
    const QLocale english = NumberFormat::LocaleForLanguageCode("EN");
    const struct {
        // 0 and 1 put the symbol directly left or right, 2 and 3 do so with a space. Negative
        // amounts at 0, 1 and 2 all become "-$1,500"; only 3 keeps its layout. An unknown position
        // such as 7 formats like 1.
        int32_t position;
        std::string symbol;
        int64_t amount;
        std::string expected;
    } cases[] = {
        {0, "$", 1500, "$1,500"},
        {0, "$", -1500, "-$1,500"},
        {1, "$", 1500, "1,500$"},
        {1, "$", -1500, "-$1,500"},
        {2, "$", 1500, "$" + nbsp + "1,500"},
        {2, "$", -1500, "-$1,500"},
        {3, "$", 1500, "1,500" + nbsp + "$"},
        {3, "$", -1500, "-1,500" + nbsp + "$"},
        {3, "", 1500, "1,500" + nbsp},
        {2, "", 1500, nbsp + "1,500"},
        {7, "$", 1500, "1,500$"},
        {1, "$", 0, "0$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat(english, c.position, c.symbol).FormatCurrency(c.amount, 0), c.expected)
            << "position " << c.position << " amount " << c.amount;
}

TEST(NumberFormat, GroupsByTheLanguageConventions) {
    const NumberFormat russian(NumberFormat::LocaleForLanguageCode("ru"), 3, "₽");
    EXPECT_EQ(russian.FormatCurrency(100000, 0), "100" + nbsp + "000" + nbsp + "₽");
    // The second argument says how many trailing digits are decimals: 123456789 with 2 reads as 1
    // 234 567,89.
    EXPECT_EQ(russian.FormatCurrency(-123456789, 2), "-1" + nbsp + "234" + nbsp + "567,89" + nbsp + "₽");
    EXPECT_EQ(russian.FormatCurrency(5, 1), "0,5" + nbsp + "₽");
    EXPECT_EQ(russian.cultureName(), "ru_RU");

    // The language's separators, but Western digits where the language has digits of its own.
    const NumberFormat arabic(NumberFormat::LocaleForLanguageCode("AR"), 1, "$");
    EXPECT_EQ(arabic.FormatCurrency(1234567, 1), "123\u066C456\u066B7$");

    const NumberFormat english(NumberFormat::LocaleForLanguageCode("en"), 1, "$");
    // The smallest value has no positive counterpart in 64 bits, so its sign cannot be dropped by
    // plain negation.
    EXPECT_EQ(english.FormatCurrency(std::numeric_limits<int64_t>::min(), 0), "-$9,223,372,036,854,775,808");
}

TEST(NumberFormat, FallsBackToEnglishForACodeWithoutData) {
    for (const char* code : {"BY", "xx", ""}) {
        const QLocale locale = NumberFormat::LocaleForLanguageCode(code);
        EXPECT_EQ(locale.language(), QLocale::English) << code;
    }
    // Upper case is accepted, so it is not the case of "BY" that leads to English.
    EXPECT_EQ(NumberFormat::LocaleForLanguageCode("DE").language(), QLocale::German);
}

TEST(NumberFormat, ReadsAMoneyTextBack) {
    const NumberFormat dollars(NumberFormat::LocaleForLanguageCode("en"), 0, "$");
    const NumberFormat roubles(NumberFormat::LocaleForLanguageCode("ru"), 3, "₽");
    const struct {
        const NumberFormat* format;
        std::string text;
        // Empty when the text is refused. A minus before or after the number, or brackets, makes
        // it negative, but two signs or two symbols are refused. A fraction passes only if it is
        // zero: "1,500.00" gives 1500, "1,500.50" nothing. One past the 64-bit limit is refused,
        // not clamped.
        std::optional<int64_t> value;
    } cases[] = {
        {&dollars, "$1,500", 1500},
        {&dollars, "  1500$ ", 1500},
        {&dollars, "-$1,500", -1500},
        {&dollars, "$-20", -20},
        {&dollars, "20-", -20},
        {&dollars, "($300)", -300},
        {&dollars, "1,500.00", 1500},
        {&dollars, "1,500.50", std::nullopt},
        {&dollars, "--5", std::nullopt},
        {&dollars, "$$5", std::nullopt},
        {&dollars, "1,,000", std::nullopt},
        {&dollars, ",100", std::nullopt},
        {&dollars, "", std::nullopt},
        {&dollars, "$", std::nullopt},
        {&dollars, "9223372036854775807", INT64_MAX},
        {&dollars, "9223372036854775808", std::nullopt},
        {&dollars, "-9223372036854775808", INT64_MIN},
        {&roubles, "100" + nbsp + "000 ₽", 100000},
        {&roubles, "100 000", 100000},
        {&roubles, "-1 234 ₽", -1234},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format->ParseCurrency(c.text), c.value) << c.text;
}

}  // namespace
