/*
 * Checks helpers that take UTF-8 and work in characters: case, length, substrings, trimming and
 * the way to and from QString. A Cyrillic letter takes two bytes and the emoji four, so a helper
 * that counted bytes would fail these cases.
 */
#include "utils/UnicodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

TEST(UnicodeText, LowerCasesEveryLetter) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"НЕДВИЖИМОСТЬ", "недвижимость"},           {"ПиФ", "пиф"}, {"ЁЛКА", "ёлка"},
        {"MiXeD Латиница 42", "mixed латиница 42"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnicodeText::ToLower(c.text), c.expected);
    }
}

// Only case is ignored: "е" and "ё" are different letters and stay unequal, and a text that merely
// begins with the other does not match it.
TEST(UnicodeText, ComparesIgnoringCase) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"НЕДВИЖИМОСТЬ", "недвижимость", true},
        {"пиф", "ПиФ", true},
        {"Work", "wORK", true},
        {"", "", true},
        {"пиф", "пиф2", false},
        {"е", "ё", false},
        {"пиф", "nba", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(UnicodeText::EqualsIgnoreCase(c.a, c.b), c.equal);
    }
}

// The emoji is one code point but a surrogate pair in UTF-16, so "a😀б" counts 3 one way and 4 the
// other. A malformed byte counts as one in both.
TEST(UnicodeText, CountsCodePointsAndUtf16Units) {
    const struct {
        const char* text;
        std::size_t codePoints;
        int utf16Units;
    } cases[] = {
        {"", 0, 0}, {"abc", 3, 3}, {"пиф", 3, 3}, {"😀", 1, 2}, {"a😀б", 3, 4}, {"\xFF", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnicodeText::Length(c.text), c.codePoints);
        EXPECT_EQ(UnicodeText::Utf16Length(c.text), c.utf16Units);
    }
}

// The word has 12 letters. A start of 12 or 40 gives an empty text instead of an exception, and a
// count that runs past the end is cut short: from 10, only two of the 5 letters asked for exist.
TEST(UnicodeText, SubstringCountsCodePoints) {
    const struct {
        std::size_t start;
        std::size_t count;
        const char* expected;
    } cases[] = {
        {0, 1, "н"}, {2, 3, "дви"}, {10, 5, "ть"}, {12, 1, ""}, {40, 1, ""}, {7, std::string::npos, "мость"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(UnicodeText::Substring("недвижимость", c.start, c.count), c.expected);
    }
    EXPECT_EQ(UnicodeText::Substring("a😀b", 1, 1), "😀");
}

TEST(UnicodeText, TrimsUnicodeWhiteSpace) {
    EXPECT_EQ(UnicodeText::Trim("\u00A0 пиф  фонд\t\r\n"), "пиф  фонд");
    EXPECT_EQ(UnicodeText::Trim("\u00A0\u2003 "), "");
}

TEST(UnicodeText, ConvertsToAndFromQString) {
    const QString text = UnicodeText::ToQString("пиф😀");
    // Three letters and one surrogate pair make 3 + 2 units.
    EXPECT_EQ(text.size(), 5);
    EXPECT_EQ(text, QString::fromUtf8("пиф😀"));
    EXPECT_EQ(UnicodeText::FromQString(text), "пиф😀");
}

// With knownValid the caller vouches for the bytes. A mark further inside does no harm, because
// QString drops one only at the start.
TEST(UnicodeText, RoundTripsUnchangedOnlyForValidTextWithoutAByteOrderMarkAtTheStart) {
    const struct {
        std::string_view bytes;
        bool knownValid;
        bool expected;
    } cases[] = {
        {"ёж and ASCII", false, true},
        {"bad \xFF byte", false, false},
        {"\xEF\xBB\xBFmark", false, false},
        // Known to be valid, only the mark is looked for.
        {"ёж", true, true},
        {"\xEF\xBB\xBFmark", true, false},
        {"a mark \xEF\xBB\xBF inside", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bytes));
        EXPECT_EQ(UnicodeText::RoundTripsUnchanged(c.bytes, c.knownValid), c.expected);
    }
}
