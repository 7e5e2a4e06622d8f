/*
 * Checks the conversions between numbers and text in both directions. Parsing takes the whole text
 * or gives no value, apart from blanks around the number.
 */
#include "utils/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One sign is allowed, directly before the digits, and no-break spaces are trimmed like others.
// 2147483648 is one past the maximum and gives no value instead of wrapping.
TEST(NumberText, ReadsIntegersStrictly) {
    const struct {
        std::string text;
        std::optional<int32_t> expected;
    } cases[] = {{"42", 42},
                 {" -7 ", -7},
                 {"+3", 3},
                 {"2147483647", 2147483647},
                 {"2147483648", {}},
                 {"4.0", {}},
                 {"", {}},
                 {"12abc", {}},
                 {"+-3", {}},
                 {"- 3", {}},
                 {"-2147483648", INT32_MIN},
                 {" ", {}},
                 {"=5", {}},
                 {"\u00A05\u00A0", 5}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::ParseInt(c.text), c.expected) << "'" << c.text << "'";
}

TEST(NumberText, ReadsAndWritesDecimalsWithAPoint) {
    EXPECT_EQ(NumberText::ParseFloat("0.7"), 0.7f);
    EXPECT_EQ(NumberText::ParseFloat(" -1.25 "), -1.25f);
    EXPECT_EQ(NumberText::ParseFloat("3"), 3.0f);
    // The decimal sign is a point; a comma, "nan" and an exponent are refused.
    EXPECT_EQ(NumberText::ParseFloat("0,7"), std::nullopt);
    EXPECT_EQ(NumberText::ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(NumberText::ParseFloat("1e5"), std::nullopt);
    EXPECT_EQ(NumberText::FromFloat(0.7f), "0.7");
    EXPECT_EQ(NumberText::FromFloat(100000000.0f), "100000000");
    EXPECT_EQ(NumberText::FromFloat(-2.5f), "-2.5");
    EXPECT_EQ(NumberText::Fixed(0.25f, 2), "0.25");
    // 1.25 is exact in binary, so this is a true tie and goes to the even digit, 1.2.
    EXPECT_EQ(NumberText::Fixed(1.25f, 1), "1.2");
}

}  // namespace
