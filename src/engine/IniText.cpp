/*
 * Converts between INI text and a flat map of keys to values. Parse checks the whole text, then
 * goes line by line, carrying the current section as a key prefix and unescaping both sides of
 * each "=". Format writes the map back under the single root section, with the escaping helpers as
 * counterparts of the unescaping ones.
 */
#include "engine/IniText.h"

#include "engine/Utf8.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kRootSection = "General";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Needs a character that IsHexDigit accepts. Setting bit 0x20 turns an upper-case letter into
// lower case: "B" becomes "b" and gives 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Code 0xE9 takes the two-byte branch: 0xC0 | 3 is 0xC3, and 0x80 | 0x29 is 0xA9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A carriage return is cut at the end only, which lets lines ending in CR LF read like those
// ending in LF.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// "%XX" and "%UXXXX" stand for characters outside letters, digits, "_", "-" and "."; "\" for "/".
std::string UnescapedKey(std::string_view key) {
    // An incomplete escape is no error: a "%" without enough hex digits after it is copied as it
    // stands.
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\') {
            out += '/';
        } else if (c == '%' && i + 5 < key.size() && key[i + 1] == 'U' && IsHexDigit(key[i + 2]) &&
                   IsHexDigit(key[i + 3]) && IsHexDigit(key[i + 4]) && IsHexDigit(key[i + 5])) {
            AppendUtf8(out, static_cast<uint32_t>((HexValue(key[i + 2]) << 12) | (HexValue(key[i + 3]) << 8) |
                                                  (HexValue(key[i + 4]) << 4) | HexValue(key[i + 5])));
            // Skips "U" and three digits, with the loop's own increment passing the last one.
            i += 5;
        } else if (c == '%' && i + 2 < key.size() && IsHexDigit(key[i + 1]) && IsHexDigit(key[i + 2])) {
            AppendUtf8(out, static_cast<uint32_t>((HexValue(key[i + 1]) << 4) | HexValue(key[i + 2])));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The key "a b/c" becomes "a%20b\c". Escaping "=" and blanks also keeps a key from being split or
// trimmed by Parse.
std::string EscapedKey(std::string_view key) {
    std::string out;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/')
            out += '\\';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                 c == '.')
            out += c;
        else
            out += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
    return out;
}

// Quoted runs keep their commas, semicolons and blanks; "\" escapes as in C with "\x" and hex
// digits for a character; a text written with a leading "@" is doubled to "@@".
std::string UnescapedValue(std::string_view value) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            // The quote itself is dropped and only switches the mode, so "a;b";c reads as a;b and
            // the rest is left out.
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            switch (next) {
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case '0':
                    out += '\0';
                    break;
                case 'x': {
                    uint32_t code = 0;
                    // Takes as many hex digits as follow, not just two; EscapedValue has to allow
                    // for this.
                    while (i + 1 < value.size() && IsHexDigit(value[i + 1]))
                        code = (code << 4) | static_cast<uint32_t>(HexValue(value[++i]));
                    AppendUtf8(out, code);
                    break;
                }
                // Covers the escaped quote and backslash, which stand for themselves.
                default:
                    out += next;
                    break;
            }
        } else if (!quoted && c == ';') {
            break;
        } else {
            out += c;
        }
    }
    if (out.starts_with("@@"))
        out.erase(0, 1);
    return out;
}

// Quotes are decided while the text is escaped and put around it at the end.
std::string EscapedValue(std::string_view value) {
    std::string out = value.starts_with('@') ? "@" : "";
    // Parse trims the raw value before unescaping it, so a blank at either end survives only
    // inside quotes.
    bool needsQuotes = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    bool escapeNextIfHex = false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // A hex digit right after a "\x" escape would be read as part of it. A line feed followed
        // by "A" is therefore written \x0A\x41, since \x0AA would read as the one code 0xAA. The
        // flag stays set here because the digit's own escape has the same problem with the next
        // character.
        if (escapeNextIfHex && IsHexDigit(c)) {
            out += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
            continue;
        }
        escapeNextIfHex = false;
        if (c == '"' || c == '\\') {
            out += {'\\', c};
        } else if (byte < 0x20 || byte == 0x7F) {
            out += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
            escapeNextIfHex = true;
        } else {
            out += c;
        }
    }
    return needsQuotes ? "\"" + out + "\"" : out;
}

}  // namespace

std::optional<IniText::Values> IniText::Parse(std::string_view text) {
    // Checked once for the whole text, before any line is read.
    if (!Utf8::IsValid(text) || text.find('\0') != std::string_view::npos)
        return std::nullopt;
    Values values;
    std::string prefix;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // A last line without a line feed uses up the remaining text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        // A lone "[" fails this test because its last character is not "]", so the length below
        // cannot go under zero.
        if (line.front() == '[' && line.back() == ']') {
            const std::string section = UnescapedKey(line.substr(1, line.size() - 2));
            // Under "[Audio]" the key "volume" becomes "Audio/volume"; under the root section it
            // stays "volume".
            prefix = section == kRootSection || section.empty() ? std::string() : section + "/";
            continue;
        }
        // The first "=" splits the line, so further ones belong to the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        // A key that occurs twice keeps its later value.
        values.insert_or_assign(prefix + UnescapedKey(Trimmed(line.substr(0, equals))),
                                UnescapedValue(Trimmed(line.substr(equals + 1))));
    }
    return values;
}

// Sections are not written separately: "Audio/volume" goes out as "Audio\volume" and reads back as
// the same key. The map's order makes equal values give equal text.
std::string IniText::Format(const Values& values) {
    std::string text = "[" + std::string(kRootSection) + "]\n";
    for (const auto& [key, value] : values)
        text += EscapedKey(key) + "=" + EscapedValue(value) + "\n";
    return text;
}
