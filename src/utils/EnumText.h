#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

// The game's enumerations with values 0 to count-1 are written in data files either by value
// name (matched with case) or by their number ("3"). A number outside the values names none.
template <typename E, typename NameOf>
std::optional<E> EnumFromNameOrNumber(std::string_view text, std::size_t count, NameOf nameOf) {
    for (std::size_t i = 0; i < count; ++i) {
        if (nameOf(static_cast<E>(i)) == text)
            return static_cast<E>(i);
    }
    int number = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || last != end || number < 0 || static_cast<std::size_t>(number) >= count)
        return std::nullopt;
    return static_cast<E>(number);
}
