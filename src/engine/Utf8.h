#pragma once

#include <cstddef>
#include <string_view>

// Well-formed UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing above
// U+10FFFF. Free of Qt, so that the state file codec and the text readers share it. Every data
// file and every saved text is checked, so it runs at close to the speed of reading the bytes:
// sixteen bytes of ASCII and two-byte letters at a time, anything else through a table automaton
// of one lookup a byte.
class Utf8 {
public:
    Utf8() = delete;

    static bool IsValid(std::string_view bytes);
    // Where the first character that is not well-formed starts; npos for valid text.
    static std::size_t FirstInvalid(std::string_view bytes);
};
