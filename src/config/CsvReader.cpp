/*
 * Splits CSV text into rows and fields in one pass, noting byte offsets of rows and of doubtful
 * quotes along the way. The loop is either inside a quoted field or outside one; endField moves
 * the finished field into the row, and endRow moves the row into the table. Malformed quoting is
 * recorded, never a reason to stop. Blank lines outside quotes give no row, so a row's index is
 * not its line number.
 */
#include "config/CsvReader.h"

#include "engine/Debug.h"

#include <optional>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool EndsPlainText(char c) {
    return c == ',' || c == '\n' || c == '\r';
}

}  // namespace

CsvReader::Table CsvReader::Read(std::string_view text) {
    // Reading starts after the mark, yet i still counts from the start of the text, and so do the
    // recorded offsets.
    std::size_t i = text.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;

    Table table;
    std::vector<Row>& rows = table.rows;
    Row row;
    std::string field;
    bool quoted = false;
    std::size_t quoteOpened = 0;
    bool quotedLineBreak = false;
    // The quote that closed the field being read, while nothing else of the field has followed it.
    std::optional<std::size_t> closingQuote;
    std::size_t rowStart = i;
    // A quote opens a quoted field only as the field's first character; elsewhere it is text.
    bool fieldStarted = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
        closingQuote.reset();
    };
    auto endRow = [&] {
        endField();
        const std::size_t width = row.size();
        rows.push_back(std::move(row));
        table.rowStarts.push_back(rowStart);
        row.clear();
        // Rows of a table are as wide as the one before: room for their fields at once.
        row.reserve(width);
    };

    // Text is copied a run at a time, up to the next character that means something.
    const std::size_t size = text.size();
    while (i < size) {
        if (quoted) {
            const std::size_t quote = text.find('"', i);
            if (quote == std::string_view::npos) {
                // The quoted flag stays set here; the check after the loop recognises the unclosed
                // field by it.
                field.append(text.substr(i));
                i = size;
                break;
            }
            const std::string_view run = text.substr(i, quote - i);
            // Doubled quotes cut a field into several runs, so the flag adds up over them until
            // the field closes.
            quotedLineBreak = quotedLineBreak || run.find('\n') != std::string_view::npos;
            field.append(run);
            // A doubled quote stands for one: "a""b" reads as a"b. A single one closes the field.
            if (quote + 1 < size && text[quote + 1] == '"') {
                field += '"';
                i = quote + 2;
            } else {
                quoted = false;
                if (quotedLineBreak)
                    table.spanningFields.push_back({quoteOpened, quote});
                closingQuote = quote;
                i = quote + 1;
            }
            continue;
        }
        const char c = text[i];
        if (!fieldStarted && row.empty())
            rowStart = i;
        if (c == '"' && !fieldStarted) {
            quoted = true;
            quotedLineBreak = false;
            fieldStarted = true;
            quoteOpened = i;
            ++i;
        } else if (c == ',') {
            endField();
            ++i;
        } else if (c == '\n' || (c == '\r' && (i + 1 == size || text[i + 1] != '\n'))) {
            // A line with nothing read is skipped. A line holding only "" still makes a row of one
            // empty field, because its opening quote set fieldStarted.
            if (fieldStarted || !row.empty())
                endRow();
            ++i;
        } else if (c == '\r') {
            ++i;
        } else {
            std::size_t end = i + 1;
            while (end < size && !EndsPlainText(text[end]))
                ++end;
            // Text after the closing quote joins the same field: "abc"def reads as abcdef, with
            // one stray quote recorded. The reset keeps that quote from being recorded twice.
            if (closingQuote) {
                table.strayQuotes.push_back({StrayQuote::Kind::TextAfterClosingQuote, *closingQuote});
                closingQuote.reset();
            }
            const std::string_view run = text.substr(i, end - i);
            for (std::size_t quote = run.find('"'); quote != std::string_view::npos; quote = run.find('"', quote + 1)) {
                if (quote == 0 || run[quote - 1] != '\\')
                    table.strayQuotes.push_back({StrayQuote::Kind::InPlainField, i + quote});
            }
            field.append(run);
            fieldStarted = true;
            i = end;
        }
    }
    // The unfinished row is not in rows yet, hence the + 1. This must come before endRow below,
    // which would raise the count.
    if (quoted)
        table.unclosedQuote = UnclosedQuote{quoteOpened, rows.size() + 1};
    if (fieldStarted || !row.empty())
        endRow();
    return table;
}

std::vector<CsvReader::Row> CsvReader::ReadRows(std::string_view text) {
    Table table = Read(text);
    if (table.unclosedQuote)
        Debug::LogWarning("CSV: a quoted field is not closed; it runs to the end of the text");
    return std::move(table.rows);
}
