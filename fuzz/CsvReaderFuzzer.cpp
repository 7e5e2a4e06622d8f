// libFuzzer target of the CSV reader of the text table: any input must read into rows, and an
// unclosed quote or a quote out of place must be reported at a quote of the text. Built and run by
// tools/fuzz on a seed corpus of the packaged text table and the damaged-table fixtures.
#include "config/CsvReader.h"
#include "engine/Debug.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CsvReader::Table table = CsvReader::Read(text);
    if (table.unclosedQuote && (table.unclosedQuote->offset >= size || text[table.unclosedQuote->offset] != '"'))
        __builtin_trap();
    for (const CsvReader::StrayQuote& quote : table.strayQuotes) {
        if (quote.offset >= size || text[quote.offset] != '"')
            __builtin_trap();
    }
    std::size_t bytes = 0;
    for (const CsvReader::Row& row : table.rows) {
        for (const std::string& field : row)
            bytes += field.size();
    }
    // Fields only ever hold bytes of the text.
    if (bytes > size)
        __builtin_trap();
    return 0;
}
