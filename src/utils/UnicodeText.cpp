/*
 * Trims, lower-cases, measures and cuts UTF-8 text by Unicode rules, with QString as the general
 * path. Trim and ToLower first try a route that works on the bytes directly, as long as the
 * shortcuts are enabled and the input suits it; otherwise they convert to QString and back. The
 * byte helpers decode without bounds checks, so TrimmedView needs valid UTF-8, which Trim checks
 * beforehand.
 */
#include "utils/UnicodeText.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Atomic because the switch may be set on one thread while others read it.
std::atomic<bool> shortcutsEnabled{true};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point that starts at bytes[at] of valid UTF-8, and its length in bytes.
char32_t DecodeAt(std::string_view bytes, std::size_t at, std::size_t& length) {
    // No bounds or validity check: the caller must pass valid UTF-8 and the start of a code point.
    // For D0 9F the result is (0x10 << 6) | 0x1F = U+041F.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    if (lead < 0xE0) {
        length = 2;
        return static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(1) & 0x3F));
    }
    if (lead < 0xF0) {
        length = 3;
        return static_cast<char32_t>(((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
    }
    length = 4;
    return static_cast<char32_t>(((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                                 (byte(3) & 0x3F));
}

// The start of the code point that ends right before bytes[end] of valid UTF-8.
std::size_t StartBefore(std::string_view bytes, std::size_t end) {
    // end must be above 0, or this wraps around.
    std::size_t start = end - 1;
    while (start > 0 && IsContinuation(static_cast<unsigned char>(bytes[start])))
        --start;
    return start;
}

// ASCII letters and the basic Cyrillic block (U+0400 to U+045F) lower-cased byte by byte, as
// QString::toLower does them; none when the text holds anything else that might have a case.
std::optional<std::string> LowerCasedSimply(std::string_view utf8) {
    std::string lowered(utf8);
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        const auto c = static_cast<unsigned char>(lowered[i]);
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                lowered[i] = static_cast<char>(c - 'A' + 'a');
            continue;
        }
        // A lead byte with nothing after it is left to QString, and next is never read past the
        // end.
        if (i + 1 >= lowered.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(lowered[i + 1]);
        if (c == 0xD0 && next >= 0x80 && next <= 0x8F) {
            // U+0400 to U+040F lower to U+0450 to U+045F.
            lowered[i] = static_cast<char>(0xD1);
            // U+0401 is D0 81 and becomes D1 91, which is U+0451.
            lowered[i + 1] = static_cast<char>(next + 0x10);
        } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {
            // U+0410 to U+041F lower to U+0430 to U+043F.
            lowered[i + 1] = static_cast<char>(next + 0x20);
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {
            // U+0420 to U+042F lower to U+0440 to U+044F.
            lowered[i] = static_cast<char>(0xD1);
            // The lower-case letters cross into the D1 lead byte here: U+0420, D0 A0, becomes D1
            // 80, U+0440.
            lowered[i + 1] = static_cast<char>(next - 0x20);
        } else if (!((c == 0xD0 && next >= 0xB0 && next <= 0xBF) || (c == 0xD1 && next >= 0x80 && next <= 0x9F))) {
            // Other characters, broken sequences included, drop the partly lowered copy, and
            // ToLower starts again from the untouched input.
            return std::nullopt;
        }
        // Steps over the second byte of the pair, which would otherwise be taken for a lead byte.
        ++i;
    }
    return lowered;
}

}  // namespace

QString UnicodeText::ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string UnicodeText::FromQString(const QString& text) {
    return text.toStdString();
}

std::string UnicodeText::ToLower(std::string_view utf8) {
    if (ShortcutsEnabled()) {
        if (std::optional<std::string> lowered = LowerCasedSimply(utf8))
            return std::move(*lowered);
    }
    return FromQString(ToQString(utf8).toLower());
}

bool UnicodeText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

std::size_t UnicodeText::Length(std::string_view utf8) {
    // UTF-32 counts a character outside the basic plane once, where Utf16Length counts its
    // surrogate pair as two.
    return ToQString(utf8).toStdU32String().size();
}

int UnicodeText::Utf16Length(std::string_view utf8) {
    // Clamped before the cast, so a huge text gives INT_MAX and not a wrapped number.
    return static_cast<int>(std::min<qsizetype>(ToQString(utf8).size(), INT_MAX));
}

std::string UnicodeText::Substring(std::string_view utf8, std::size_t start, std::size_t count) {
    // start and count are in code points, so a cut never splits a multi-byte sequence. A count
    // past the end takes what is left, and a start at or past the end gives an empty text.
    const std::u32string codePoints = ToQString(utf8).toStdU32String();
    if (start >= codePoints.size())
        return {};
    return FromQString(QString::fromStdU32String(codePoints.substr(start, count)));
}

std::string UnicodeText::Trim(std::string_view utf8) {
    // The byte path is taken just for text that QString would give back unchanged, so both paths
    // return the same result.
    if (ShortcutsEnabled() && RoundTripsUnchanged(utf8))
        return std::string(TrimmedView(utf8));
    return FromQString(ToQString(utf8).trimmed());
}

bool UnicodeText::IsValidUtf8(std::string_view bytes) {
    return Utf8::IsValid(bytes);
}

bool UnicodeText::RoundTripsUnchanged(std::string_view bytes, bool knownValidUtf8) {
    // fromUtf8 drops a leading byte order mark and replaces invalid bytes, so either one would
    // change the text. A caller that has already validated the bytes passes knownValidUtf8 to skip
    // the second scan.
    return !bytes.starts_with("\xEF\xBB\xBF") && (knownValidUtf8 || IsValidUtf8(bytes));
}

bool UnicodeText::IsSpace(char32_t c) {
    if (c < 0x80)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Returns a view into the given text, so it lives no longer than that text, and its data() tells
// callers how much was cut from the front. For "\t x \r" begin stops at 2 and end at 3, leaving
// "x".
std::string_view UnicodeText::TrimmedView(std::string_view text) {
    // Indentation is ASCII spaces and tabs, skipped without decoding; the loops below go on with
    // every other kind of white space.
    const auto asciiBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0;
    while (begin < text.size() && asciiBlank(text[begin]))
        ++begin;
    while (begin < text.size()) {
        std::size_t length = 1;
        if (!IsSpace(DecodeAt(text, begin, length)))
            break;
        begin += length;
    }
    std::size_t end = text.size();
    // Trailing '\r' is included, so lines split at '\n' from a CRLF file lose it without decoding.
    while (end > begin && (asciiBlank(text[end - 1]) || text[end - 1] == '\r'))
        --end;
    // Walks back one whole code point at a time, since a space such as U+3000 takes three bytes.
    // Stopping at begin gives an empty view for text that is all white space.
    while (end > begin) {
        const std::size_t start = StartBefore(text, end);
        std::size_t length = 1;
        if (!IsSpace(DecodeAt(text, start, length)))
            break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

void UnicodeText::SetShortcutsEnabled(bool enabled) {
    shortcutsEnabled = enabled;
}

bool UnicodeText::ShortcutsEnabled() {
    return shortcutsEnabled;
}
