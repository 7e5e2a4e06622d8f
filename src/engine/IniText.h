#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The INI text of the stored preferences, in the form Qt's QSettings reads and writes: keys of
// the root in a "[General]" section, a key of another section read as "section/key", keys and
// texts escaped as QSettings escapes them, so that the files of earlier builds read unchanged.
class IniText {
public:
    using Values = std::map<std::string, std::string>;

    // None for a text that is not such a file (damaged): not UTF-8, a NUL byte, or a line that is
    // neither blank, a comment, a section nor a key with its "=".
    static std::optional<Values> Parse(std::string_view text);
    static std::string Format(const Values& values);
};
