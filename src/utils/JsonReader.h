#pragma once

#include "utils/JsonValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What JsonReader::Parse gives: the root value, or an error message with the byte offset (from 0)
// where the text went wrong.
struct JsonParseResult {
    std::optional<JsonValue> value;
    std::string error;
    std::size_t errorPosition = 0;

    bool ok() const { return value.has_value(); }
};

// The JSON reader of the game's data files, with the conventions those files are written in:
// - an object keeps its members in document order, duplicate names included (JsonValue::find
//   gives the first);
// - every number is a single-precision float, read the same whatever the process locale;
// - a string is taken as written between its quotes: no escape is decoded, a backslash only keeps
//   the next character from closing the string, and both stay in the text;
// - a comma after the last element of an array or object adds nothing;
// - true and false may be written in any letter case; null is null.
// Comment lines are removed by the callers beforehand. A failure is logged as a warning and
// returned; nothing is thrown.
class JsonReader {
public:
    // The files come from outside (custom character files sit in the user's data folder), and
    // each level of nesting is a level of recursion: deeper documents are refused rather than
    // risking the stack.
    static constexpr int kMaxDepth = 256;

    static JsonParseResult Parse(std::string_view text);
};
