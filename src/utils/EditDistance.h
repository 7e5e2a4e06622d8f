#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// How far apart two names are, as a person mistyping one would make them: the fewest characters
// put in, taken out or changed that turn one into the other (counted in code points, so that a
// Cyrillic letter is one). Free of Qt so that it builds in the fuzz build.
class EditDistance {
public:
    static std::size_t Between(std::string_view a, std::string_view b);
    // Of the names, the one a mistyped name most likely meant: the nearest, when it is close (two
    // edits at the most, and fewer than half the name's characters); the first of equal distance.
    static std::optional<std::string_view> Nearest(std::string_view name, std::span<const std::string_view> names);
};
