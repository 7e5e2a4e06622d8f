#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rule of every name a player types (a character's, a child's): trimmed, without control
// characters, at most kMaxLength code points, and kept literal where it is shown: the characters
// that would open a text variable ("@"), a rich-text tag ("<", ">") or a colour tag ("^") are left
// out, so a name can never change the text it is put into.
class PlayerNameText {
public:
    PlayerNameText() = delete;

    static constexpr std::size_t kMaxLength = 24;

    static std::string Clean(std::string_view typed);
    // The first kMaxLength code points of a name: the length a typed name may have, for a name that
    // comes from a file.
    static std::string Capped(std::string_view name);
};
