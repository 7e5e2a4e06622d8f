#pragma once

#include "utils/JsonValue.h"
#include "utils/SourceText.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What JsonReader::Parse gives: the root value, or an error message with the byte offset (from 0)
// where the text went wrong.
struct JsonParseResult {
    // What the values view: keep the result while they are read.
    std::shared_ptr<const JsonDocument> document;
    std::optional<JsonValue> value;
    std::string error;
    std::size_t errorPosition = 0;

    bool ok() const { return value.has_value(); }
};

struct JsonReadOptions {
    // A number outside the float range reads as an OutOfRange value instead of failing the whole
    // document: loaders that check every value refuse only that one.
    bool keepOutOfRangeNumbers = false;
};

// The JSON reader of the game's data files, with the conventions those files are written in:
// - an object keeps its members in document order, duplicate names included (JsonValue::find
//   gives the first);
// - every number is a single-precision float, read the same whatever the process locale;
// - a string is taken as written between its quotes: no escape is decoded, a backslash only keeps
//   the next character from closing the string, and both stay in the text (so every text is a view
//   into the text read, which the document keeps);
// - a comma after the last element of an array or object adds nothing;
// - true and false may be written in any letter case; null is null.
// Comment lines are removed by the callers beforehand (SourceText::WithoutComments). A failure is
// logged and returned; nothing is thrown.
class JsonReader {
public:
    using Options = JsonReadOptions;

    // The files come from outside (custom character files sit in the user's data folder), and
    // each level of nesting is a level of recursion: deeper documents are refused rather than
    // risking the stack.
    static constexpr int kMaxDepth = 256;

    // A failure is a warning with the byte offset.
    static JsonParseResult Parse(std::string_view text, Options options = {});
    // A failure is an error naming the file, line and column where the text went wrong.
    static JsonParseResult Parse(const SourceText& source, Options options = {});
};
