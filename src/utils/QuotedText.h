#pragma once

#include <string>
#include <string_view>

// Texts written between the double quotes of a JSON string by hand: the JSON reader keeps a
// string as written, so a writer escapes the two characters that would end or bend the string
// and its reader turns them back.
class QuotedText {
public:
    QuotedText() = delete;

    // '"' becomes '\"' and '\' becomes '\\'.
    static std::string Escape(std::string_view text);
    // '\"' becomes '"' and '\\' becomes '\'; any other backslash stays as it is.
    static std::string Unescape(std::string_view text);
};
