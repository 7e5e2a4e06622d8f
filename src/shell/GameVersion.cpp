/*
 * Turns dotted text into a list of numbers and orders such lists part by part. The comparison is
 * by number, so 1.10 ranks above 1.9.
 */
#include "shell/GameVersion.h"

#include <limits>

std::optional<GameVersion> GameVersion::Parse(std::string_view text) {
    GameVersion version;
    uint64_t part = 0;
    bool digits = false;
    // The index runs one past the end, so that the last part is closed by the same branch as a
    // dot.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (!digits)
                return std::nullopt;
            version.parts_.push_back(static_cast<uint32_t>(part));
            part = 0;
            digits = false;
            continue;
        }
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        part = part * 10 + static_cast<uint64_t>(text[i] - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the text.
        if (part > std::numeric_limits<uint32_t>::max())
            return std::nullopt;
        digits = true;
    }
    if (version.parts_.size() < 2 || version.parts_.size() > 4)
        return std::nullopt;
    return version;
}

std::strong_ordering GameVersion::operator<=>(const GameVersion& other) const {
    // Lexicographic: a shorter list that is a prefix of the longer ranks below it.
    return parts_ <=> other.parts_;
}
