#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A member of a card or character object that its reader does not know: nearly always a key
// mistyped, whose value would otherwise be dropped without a word. The readers note it, and the
// card database, which knows the file, logs it with the file and line.
struct UnknownKey {
    // The object, as in the readers' messages ("card 'работа' option 2", "character 3").
    std::string owner;
    // The member's name: a view into the text the object was read from, so that it tells where it
    // is written.
    std::string_view key;
    // The known key nearest to it, when one is close.
    std::optional<std::string_view> nearest;

    // Noted when the name is not one of the known keys; a member "comment" is a note for people.
    // owner is asked only for a key noted.
    static void NoteIfUnknown(std::vector<UnknownKey>& unknown, std::string_view key,
                              std::span<const std::string_view> known, const std::function<std::string()>& owner);

    // "<owner>: unknown key "<key>" is skipped", with the nearest key when there is one.
    std::string Warning() const;
};

using UnknownKeys = std::vector<UnknownKey>;
