#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// Code-point-aware operations on the game's UTF-8 texts (Cyrillic ids and conditions are
// lower-cased and compared ignoring case), done through QString so that every letter is mapped,
// not only ASCII. Invalid UTF-8 sequences read as U+FFFD.
class UnicodeText {
public:
    UnicodeText() = delete;

    static QString ToQString(std::string_view utf8);
    static std::string FromQString(const QString& text);

    static std::string ToLower(std::string_view utf8);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // Length in code points: what the game counts as characters.
    static std::size_t Length(std::string_view utf8);
    // Length in UTF-16 units: the unit of the game log's size limit.
    static int Utf16Length(std::string_view utf8);
    // count code points from start (in code points), cut short at the end of the text.
    static std::string Substring(std::string_view utf8, std::size_t start, std::size_t count = std::string::npos);
    // Without the white space at both ends, Unicode white space such as U+00A0 included.
    static std::string Trim(std::string_view utf8);
};
