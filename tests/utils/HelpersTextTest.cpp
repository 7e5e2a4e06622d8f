/*
 * Checks the text helpers: splitting lists, stripping comment lines from JSON, cutting ids at a
 * hash, and formatting resolutions and dictionaries. Most inputs sit in tables beside the expected
 * text, with Cyrillic ones among them because the helpers must keep multibyte characters whole.
 */
#include "utils/Helpers.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

// Items are trimmed, no-break spaces included, and empty ones dropped, so "a, ,b," gives two
// items.
TEST(HelpersText, SeparatesACommaList) {
    const std::pair<std::string, Strings> cases[] = {
        {"", {}},
        {"a, ,b,", {"a", "b"}},
        {"  x  ", {"x"}},
        {"a,,b", {"a", "b"}},
        {"работа, пиф=3 ,\tдепрессия\r\n", {"работа", "пиф=3", "депрессия"}},
        {"\u00A0c\u00A0", {"c"}},
        {", ,", {}},
    };
    for (const auto& [text, items] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Helpers::SeparateString(text), items);
    }
}

// A line goes only when its first text is "//". A remark after a value stays, and since lines are
// joined without a break, the closing brace then follows the remark.
TEST(HelpersText, RemovesWholeLineCommentsAndJoinsTrimmedLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"{\n    // a comment\n  \"a\": 1\n}", "{\"a\": 1}"},
        {"{\r\n  \"a\": 1, // a remark\r\n\t//x\r\n}\r\n", "{\"a\": 1, // a remark}"},
        {"//only\n//comments", ""},
        {"  \"имя\": \"Иван\"  ", "\"имя\": \"Иван\""},
    };
    for (const auto& [json, stripped] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Helpers::RemoveComments(json), stripped);
    }
}

TEST(HelpersText, BaseIdIsTheTextBeforeTheFirstHash) {
    const std::pair<std::string, std::string> cases[] = {
        {"stock#AbCd1234", "stock"}, {"plain", "plain"}, {"пиф#Zz000000", "пиф"}, {"a#b#c", "a"}, {"", ""},
    };
    Debug::Capture capture;
    for (const auto& [id, base] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Helpers::idFromRandomString(id), base);
    }
    // Ids with text before the hash, or with no hash at all, must log nothing. The same capture
    // then receives the message for a hash at position 0.
    EXPECT_TRUE(capture.lines().empty());

    EXPECT_EQ(Helpers::idFromRandomString("#AbCd1234"), std::nullopt);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Info, "CardIdFromRandomString: deviderIndex = 0, return null"));
}

TEST(HelpersText, FormatsResolutionsAndDictionaries) {
    // The third number, 60, does not appear in the text.
    EXPECT_EQ(Helpers::StringFromResolution({1920, 1080, 60}), "1920 x 1080");
    // Pairs keep the order given, and an empty value still gets its "=".
    EXPECT_EQ(Helpers::DictToString({{"b", "2"}, {"a", "один"}, {"c", ""}}), "b=2;a=один;c=");
    EXPECT_EQ(Helpers::DictToString({}), "");
}

TEST(HelpersText, MonthsAreTheMonthCardIdsInCalendarOrder) {
    ASSERT_EQ(Helpers::months.size(), 12u);
    EXPECT_EQ(Helpers::months.front(), "январь");
    EXPECT_EQ(Helpers::months[4], "май");
    EXPECT_EQ(Helpers::months.back(), "декабрь");
}
