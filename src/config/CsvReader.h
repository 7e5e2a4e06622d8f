#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as spreadsheets write it: fields may be enclosed in double quotes, a quoted
// field may hold commas, line breaks and doubled quotes; rows end at a line feed or a carriage
// return and line feed. A byte-order mark at the start is dropped.
class CsvReader {
public:
    using Row = std::vector<std::string>;

    // A quoted field that is never closed runs to the end of the text: everything after its
    // opening quote is that one field.
    struct UnclosedQuote {
        // The byte offset of the opening quote in the text given (a byte-order mark included).
        std::size_t offset = 0;
        // The row it belongs to, from 1 (the header row is row 1).
        std::size_t row = 0;
    };

    // A quoted field that holds a line break, from its opening to its closing quote (byte offsets).
    struct SpanningField {
        std::size_t opened = 0;
        std::size_t closed = 0;
    };

    // A quote where none belongs, read as text of its field: one inside a field that does not open
    // with a quote (k,ab"c or k,abc"), or the quote that closes a quoted field when more text
    // follows it before the field ends (k,"abc"def). A backslash before a quote is the table's
    // own escape, not a stray quote.
    struct StrayQuote {
        enum class Kind { InPlainField, TextAfterClosingQuote };
        Kind kind = Kind::InPlainField;
        // The byte offset of that quote in the text given.
        std::size_t offset = 0;
    };

    struct Table {
        std::vector<Row> rows;
        // Where each row starts (a byte offset of the text given), parallel to rows.
        std::vector<std::size_t> rowStarts;
        std::optional<UnclosedQuote> unclosedQuote;
        std::vector<SpanningField> spanningFields;
        std::vector<StrayQuote> strayQuotes;
    };

    static Table Read(std::string_view text);
    // The rows alone; an unclosed quote is a warning.
    static std::vector<Row> ReadRows(std::string_view text);
};
