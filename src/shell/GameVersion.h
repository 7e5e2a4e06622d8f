#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A version number: two to four dotted non-negative whole parts (major, minor, build, revision),
// compared part by part from the left; a part that is absent ranks below any present part, so
// 1.2 is below 1.2.0.
class GameVersion {
public:
    // None for any other text (blanks, signs, letters, empty parts, a part beyond 32 bits).
    static std::optional<GameVersion> Parse(std::string_view text);

    std::strong_ordering operator<=>(const GameVersion& other) const;
    bool operator==(const GameVersion& other) const { return parts_ == other.parts_; }

private:
    std::vector<uint32_t> parts_;
};
