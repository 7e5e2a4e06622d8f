/*
 * Accepts an avatar name only as plain decimal digits from 1 to kCount: "7" passes, "07", "7a" and
 * "17" do not.
 */
#include "cards/CharacterAvatars.h"

#include <charconv>
#include <system_error>

bool CharacterAvatars::IsKnown(std::string_view name) {
    int number = 0;
    const char* end = name.data() + name.size();
    auto [last, error] = std::from_chars(name.data(), end, number);
    return !name.empty() && name[0] != '0' && error == std::errc() && last == end && number >= 1 && number <= kCount;
}
