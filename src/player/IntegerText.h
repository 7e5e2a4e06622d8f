#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole 32-bit integer written as text, as the condition language and the give lists write
// values: white space around it and one leading sign allowed, nothing else.
class IntegerText {
public:
    IntegerText() = delete;

    // None for anything else, a number out of the 32-bit range included.
    static std::optional<int32_t> Parse(std::string_view text);
    // The game's reading of such values: a text that is no integer counts as 0.
    static int32_t ParseOrZero(std::string_view text) { return Parse(text).value_or(0); }
};
