#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Code-point-aware operations on the game's UTF-8 texts (Cyrillic ids and conditions are
// lower-cased and compared ignoring case), done through QString so that every letter is mapped,
// not only ASCII. Invalid UTF-8 sequences read as U+FFFD.
//
// The loaders call ToLower and Trim for every id, condition and line of the data files, so the
// texts they nearly always meet (valid UTF-8; ASCII and basic Cyrillic letters) take byte-level
// shortcuts that give exactly the bytes of the general path through QString. Everything else
// takes the general path.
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

    // Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsValidUtf8(std::string_view bytes);
    // Whether QString gives the same bytes back: valid UTF-8 that does not start with a byte order
    // mark (QString::fromUtf8 drops one at the start). knownValidUtf8 spares the check of bytes
    // already known to be valid UTF-8.
    static bool RoundTripsUnchanged(std::string_view bytes, bool knownValidUtf8 = false);
    // The white space of QChar::isSpace: ASCII tab to carriage return and space, U+0085 and the
    // Unicode separators (U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
    static bool IsSpace(char32_t codePoint);
    // Where the text of a valid UTF-8 line begins and ends without its white space at both ends.
    static std::string_view TrimmedView(std::string_view validUtf8);

    // Off, every operation takes the general path; tests compare whole loads both ways.
    static void SetShortcutsEnabled(bool enabled);
    static bool ShortcutsEnabled();
};
