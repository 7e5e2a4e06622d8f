/*
 * Runs CsvReader over small texts, each paired with the rows it must give. ReadRows returns the
 * rows alone, while Read also lists the quotes found out of place; bad quoting does not stop
 * either, and the characters are kept as content. The last test watches the log for a quoted field
 * still open at the end.
 */
#include "config/CsvReader.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<CsvReader::Row>;

// A byte order mark and CRLF line ends leave no trace in the fields, blank lines give no row, and
// a field open at the end takes all that is left, its newline too.
TEST(CsvReader, ReadsQuotedAndMultiLineFields) {
    const struct {
        std::string text;
        Rows rows;
    } cases[] = {
        {"Key,Ru,En\nhello,Привет,Hello\n", {{"Key", "Ru", "En"}, {"hello", "Привет", "Hello"}}},
        {"\xEF\xBB\xBFKey,Ru\r\na,b\r\n", {{"Key", "Ru"}, {"a", "b"}}},
        {"a,\"x, y\",\"say \"\"hi\"\"\"\n", {{"a", "x, y", "say \"hi\""}}},
        {"a,\"line one\nline two\"\nb,c", {{"a", "line one\nline two"}, {"b", "c"}}},
        {"a,\"\"\n", {{"a", ""}}},
        {"a,,\n", {{"a", "", ""}}},
        {"a\n\n\nb\n", {{"a"}, {"b"}}},
        {"", {}},
        {"a,\"open to the end\n", {{"a", "open to the end\n"}}},
        // The table's own escapes pass through: backslash-n, and backslash-quote in plain or quoted fields.
        {"a\\nb,say \\\"hi\\\"\n", {{"a\\nb", "say \\\"hi\\\""}}},
        {"\"say \\\"\"hi\\\"\"\"\n", {{"say \\\"hi\\\""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvReader::ReadRows(c.text), c.rows) << c.text;
}

// Offsets count from 0 in the whole text: in k,"abc"def,g the closing quote is at 6, and def is
// joined on to give abcdef. Once text follows a closing quote the field goes on as plain, so in
// k,"a"b"c",d the quotes at 6 and 8 are kept as characters.
TEST(CsvReader, AQuoteOutOfPlaceIsNotedWhereItStandsAndReadAsText) {
    using Kind = CsvReader::StrayQuote::Kind;
    const struct {
        std::string text;
        std::vector<std::pair<Kind, std::size_t>> stray;
        Rows rows;
    } cases[] = {
        {"k,ab\"c\n", {{Kind::InPlainField, 4}}, {{"k", "ab\"c"}}},
        {"k,\"abc\"def,g\n", {{Kind::TextAfterClosingQuote, 6}}, {{"k", "abcdef", "g"}}},
        {"k,abc\"\nnext,row\n", {{Kind::InPlainField, 5}}, {{"k", "abc\""}, {"next", "row"}}},
        {"k,abc\"", {{Kind::InPlainField, 5}}, {{"k", "abc\""}}},
        {"k,\"a\"b\"c\",d\n",
         {{Kind::TextAfterClosingQuote, 4}, {Kind::InPlainField, 6}, {Kind::InPlainField, 8}},
         {{"k", "ab\"c\"", "d"}}},
        // Well-formed quotes, and the table's own backslash escape, are no stray quotes.
        {"a,\"x, y\",\"say \"\"hi\"\"\"\n", {}, {{"a", "x, y", "say \"hi\""}}},
        {"a\\nb,say \\\"hi\\\"\n", {}, {{"a\\nb", "say \\\"hi\\\""}}},
        {"a,\"\"\r\nb,\"c\"\r\n", {}, {{"a", ""}, {"b", "c"}}},
    };
    for (const auto& c : cases) {
        const CsvReader::Table table = CsvReader::Read(c.text);
        std::vector<std::pair<Kind, std::size_t>> stray;
        for (const CsvReader::StrayQuote& quote : table.strayQuotes) {
            EXPECT_EQ(c.text[quote.offset], '"') << c.text;
            stray.emplace_back(quote.kind, quote.offset);
        }
        EXPECT_EQ(stray, c.stray) << c.text;
        EXPECT_EQ(table.rows, c.rows) << c.text;
    }
}

TEST(CsvReader, WarnsOfAQuoteLeftOpen) {
    Debug::Capture capture;
    CsvReader::ReadRows("a,\"b\nc\n");
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "CSV: a quoted field is not closed"));
    // Cleared so that the well-formed text is judged by its own lines alone.
    capture.clear();
    CsvReader::ReadRows("a,\"b\"\n");
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
