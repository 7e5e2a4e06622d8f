#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as spreadsheets write it: fields may be enclosed in double quotes, a quoted
// field may hold commas, line breaks and doubled quotes; rows end at a line feed or a carriage
// return and line feed. A byte-order mark at the start is dropped.
class CsvReader {
public:
    using Row = std::vector<std::string>;

    static std::vector<Row> ReadRows(std::string_view text);
};
