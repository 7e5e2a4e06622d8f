#include "config/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

const std::string nbsp = "\u00A0";

TEST(NumberFormat, PlacesTheSymbolByPosition) {
    const QLocale english = NumberFormat::LocaleForLanguageCode("EN");
    const struct {
        int32_t position;
        std::string symbol;
        int64_t amount;
        std::string expected;
    } cases[] = {
        {0, "$", 1500, "$1,500"},    {0, "$", -1500, "-$1,500"},
        {1, "$", 1500, "1,500$"},    {1, "$", -1500, "-$1,500"},
        {2, "$", 1500, "$ 1,500"},   {2, "$", -1500, "-$1,500"},
        {3, "$", 1500, "1,500 $"},   {3, "$", -1500, "-1,500 $"},
        {3, "", 1500, "1,500 "},     {2, "", 1500, " 1,500"},
        {7, "$", 1500, "1,500$"},    {1, "$", 0, "0$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat(english, c.position, c.symbol).FormatCurrency(c.amount, 0), c.expected)
            << "position " << c.position << " amount " << c.amount;
}

TEST(NumberFormat, GroupsByTheLanguageConventions) {
    const NumberFormat russian(NumberFormat::LocaleForLanguageCode("ru"), 3, "₽");
    EXPECT_EQ(russian.FormatCurrency(100000, 0), "100" + nbsp + "000 ₽");
    EXPECT_EQ(russian.FormatCurrency(-123456789, 2), "-1" + nbsp + "234" + nbsp + "567,89 ₽");
    EXPECT_EQ(russian.FormatCurrency(5, 1), "0,5 ₽");
    EXPECT_EQ(russian.cultureName(), "ru_RU");

    // The language's separators, but Western digits where the language has digits of its own.
    const NumberFormat arabic(NumberFormat::LocaleForLanguageCode("AR"), 1, "$");
    EXPECT_EQ(arabic.FormatCurrency(1234567, 1), "123\u066C456\u066B7$");

    const NumberFormat english(NumberFormat::LocaleForLanguageCode("en"), 1, "$");
    EXPECT_EQ(english.FormatCurrency(std::numeric_limits<int64_t>::min(), 0), "-$9,223,372,036,854,775,808");
}

TEST(NumberFormat, FallsBackToEnglishForACodeWithoutData) {
    for (const char* code : {"BY", "xx", ""}) {
        const QLocale locale = NumberFormat::LocaleForLanguageCode(code);
        EXPECT_EQ(locale.language(), QLocale::English) << code;
    }
    EXPECT_EQ(NumberFormat::LocaleForLanguageCode("DE").language(), QLocale::German);
}

}  // namespace
