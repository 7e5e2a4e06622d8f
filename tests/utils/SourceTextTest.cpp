/*
 * Holds the text helpers to the bytes that the matching QString functions give, over broken UTF-8,
 * byte order marks and long runs of code points. Further tests follow a text from SourceText into
 * JsonReader: comments are removed, the reader works on the joined text, and an offset in it is
 * mapped back to the line and column of the file for messages. Where a logged error is checked,
 * Debug::Capture is created before the parse so that it sees the error.
 */
#include "utils/Helpers.h"
#include "utils/JsonReader.h"
#include "utils/SourceText.h"
#include "utils/UnicodeText.h"

#include "engine/Debug.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Comment removal as it was written first: every line through QString, trimmed, dropped when it
// starts with "//", the rest joined. The shortcuts must give these bytes.
std::string RemoveCommentsThroughQString(const std::string& text) {
    std::string joined;
    for (std::size_t start = 0;;) {
        // On the last line find gives npos, which min turns into the text size, and that is also
        // what ends the loop. A text ending in a newline has one more, empty line, which adds
        // nothing.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Converting line by line matters: QString drops a byte order mark at the start of what it
        // converts, so the first mark of a line goes and a second one behind it stays. Malformed
        // bytes come back as U+FFFD.
        const std::string trimmed = QString::fromStdString(text.substr(start, end - start)).trimmed().toStdString();
        if (!trimmed.starts_with("//"))
            joined += trimmed;
        if (end == text.size())
            return joined;
        start = end + 1;
    }
}

std::string Utf8(char32_t codePoint) {
    return QString::fromUcs4(&codePoint, 1).toStdString();
}

TEST(SourceText, CommentRemovalGivesTheBytesOfTheQStringPath) {
    const std::vector<std::string> texts = {
        "",
        "// only a comment",
        "{\r\n  \"a\": 1,\r\n  // gone\r\n  \"b\": \"x // kept\"\r\n}\r\n",
        "\xEF\xBB\xBF{\"bom\": 1}\n",
        "\t\v\f{\"tabs\": 1}\t\n",
        "  \"no-break\": 1\u00A0\n\u3000\u2028\"ideographic\": 2\u205F\n",
        "\u0085\"next line\"\u0085\n\u200B\"zero width is no space\"\u200B",
        "\"invalid \xFF byte\"\n  // comment\n  \"\xC0\xAF overlong\"  \n",
        "\"surrogate \xED\xA0\x80\" \n\"cut \xD0",
        "\n\n\n",
        "   //   \n//\n /x\n",
        "{\n\xEF\xBB\xBF  // a comment behind a byte order mark\n\xEF\xBB\xBF\xEF\xBB\xBF\"x\"\n}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Helpers::RemoveComments(text), RemoveCommentsThroughQString(text));
    }
}

TEST(SourceText, WhiteSpaceIsWhatQCharCallsSpaceForEveryCodePoint) {
    for (char32_t c = 0; c < 0x10000; ++c) {
        // Surrogates are halves of a UTF-16 pair and no characters of their own, so they are left
        // out.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        ASSERT_EQ(UnicodeText::IsSpace(c), QChar::isSpace(c)) << std::hex << static_cast<uint32_t>(c);
    }
    EXPECT_FALSE(UnicodeText::IsSpace(0x1F600));
}

TEST(SourceText, LowerCasingAndTrimmingGiveTheBytesOfTheQStringPath) {
    // Every code point up to the end of the Cyrillic supplement, with ASCII around it.
    for (char32_t c = 1; c < 0x0530; ++c) {
        // The code point stands once inside the text and once at its end. When it is white space,
        // Trim has to keep the first and remove the second.
        const std::string text = "Aб" + Utf8(c) + "Z " + Utf8(c);
        ASSERT_EQ(UnicodeText::ToLower(text), QString::fromStdString(text).toLower().toStdString())
            << std::hex << static_cast<uint32_t>(c);
        ASSERT_EQ(UnicodeText::Trim("\xEF\xBB\xBF" + text),
                  QString::fromStdString("\xEF\xBB\xBF" + text).trimmed().toStdString());
        ASSERT_EQ(UnicodeText::Trim(Utf8(c) + text + Utf8(c)),
                  QString::fromStdString(Utf8(c) + text + Utf8(c)).trimmed().toStdString());
    }
    for (const char* text : {"ΑΒΓ", "\xD0", "\xD0\x41", "ЁЛКА\xFF", "\xEF\xBB\xBFЁЛКА", ""})
        EXPECT_EQ(UnicodeText::ToLower(text), QString::fromStdString(text).toLower().toStdString()) << text;
}

TEST(SourceText, APositionInTheJoinedTextNamesTheLineAndColumnOfTheFile) {
    // Line 3 holds "b" after three characters of Cyrillic and an indent.
    const SourceText source =
        SourceText::WithoutComments("f.json", "{\n  // note\n    \"ёжик\": \"b\",\r\n\t\"c\": 1}\n");
    // The line breaks and indents are gone, so a line and column cannot be counted from this text
    // alone.
    ASSERT_EQ(source.text(), "{\"ёжик\": \"b\",\"c\": 1}");
    const struct {
        std::string_view find;
        std::size_t line;
        std::size_t column;
    } cases[] = {{"{", 1, 1}, {"\"ёжик\"", 3, 5}, {"\"b\"", 3, 13}, {"\"c\"", 4, 2}, {"1}", 4, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.find);
        const TextPosition position = source.PositionOf(source.text().find(c.find));
        EXPECT_EQ(position.line, c.line);
        EXPECT_EQ(position.column, c.column);
    }
    EXPECT_EQ(source.Where(source.text().find("\"c\"")), "f.json:4:2");
    const SourceText asWritten = SourceText::AsWritten("g.json", "{\n\"a\":\n  tru}");
    EXPECT_EQ(asWritten.Where(asWritten.text().find("tru")), "g.json:3:3");
}

TEST(SourceText, AReaderErrorNamesTheFileLineAndColumn) {
    Debug::Capture capture;
    const SourceText source =
        SourceText::WithoutComments("Database/x.json", "// head\n{\n  \"a\": 1,\n  \"b\": [1 2]\n}\n");
    EXPECT_FALSE(JsonReader::Parse(source).ok());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Database/x.json:4:11: JSON: expected ',' or ']'"));
}

TEST(SourceText, AnOutOfRangeNumberIsKeptAsItsTextOnlyWhenAsked) {
    Debug::Capture capture;
    // 1e39 is above the largest float, about 3.4e38, and by default that fails the whole parse.
    // -1e-50 is nearer to zero than the least subnormal float, about 1.4e-45, and counts as out of
    // range too.
    EXPECT_FALSE(JsonReader::Parse(R"({"a": 1e39})").ok());
    const JsonParseResult kept =
        JsonReader::Parse(R"({"a": 1e39, "b": -1e-50, "c": 2})", {.keepOutOfRangeNumbers = true});
    ASSERT_TRUE(kept.ok());
    EXPECT_TRUE(kept.value->find("a")->isOutOfRange());
    EXPECT_EQ(kept.value->find("a")->outOfRangeText(), "1e39");
    EXPECT_FALSE(kept.value->find("a")->isNumber());
    EXPECT_EQ(kept.value->find("b")->outOfRangeText(), "-1e-50");
    EXPECT_EQ(kept.value->find("c")->asNumber(), 2.0f);
    // An offset points at the value, not at its key: the 2 stands at index 30, the quote that
    // opens "c" at 25.
    EXPECT_EQ(kept.value->find("c")->offset(), 30u);
}

}  // namespace

namespace {

TEST(SourceText, ValidUtf8IsWhatQStringGivesBackUnchanged) {
    // C0 80, E0 80 80 and F0 8F BF BF are overlong, ED A0 80 is a surrogate, and F4 90 80 80 lies
    // above U+10FFFF. Do not add a text that starts with a byte order mark: it is valid UTF-8, but
    // QString drops the mark, so the comparison would not hold.
    for (const std::string text : {"abc", "пиф", "\xC0\x80", "\xC2\x80", "\xDF\xBF", "\xE0\x80\x80", "\xE0\xA0\x80",
                                   "\xED\xA0\x80", "\xED\x9F\xBF", "\xF4\x90\x80\x80", "\xF4\x8F\xBF\xBF",
                                   "\xF0\x9F\x98\x80", "\xF0\x8F\xBF\xBF", "\xD0", "\x80", "\xFF",
                                   "12345678\xD0\xBF"
                                   "12345678",
                                   "1234567\xE2\x82", "\xD0\xBF\xD0"}) {
        EXPECT_EQ(UnicodeText::IsValidUtf8(text), QString::fromStdString(text).toStdString() == text) << text;
    }
}

}  // namespace
