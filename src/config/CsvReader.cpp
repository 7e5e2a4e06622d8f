#include "config/CsvReader.h"

#include "engine/Debug.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::vector<CsvReader::Row> CsvReader::ReadRows(std::string_view text) {
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());

    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;
    // A quote opens a quoted field only as the field's first character; elsewhere it is text.
    bool fieldStarted = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            if (fieldStarted || !row.empty())
                endRow();
        } else if (c != '\r') {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        Debug::LogWarning("CSV: a quoted field is not closed; it runs to the end of the text");
    if (fieldStarted || !row.empty())
        endRow();
    return rows;
}
