#pragma once

#include "cards/CharacterCard.h"

#include <cstddef>
#include <optional>
#include <vector>

// A UID names one character: its custom file, its achievements, its seats in saved games. A
// custom character file is outside input and may carry a UID that a built-in character or
// another custom file already holds, or none that is usable (missing, 0 or negative).
class CharacterUids {
public:
    CharacterUids() = delete;

    // The first customCount characters are the custom ones, in list order; each whose UID is 0 or
    // already held (by a built-in character, the tutorial's or an earlier custom one) takes a UID
    // above every one of the list and of the custom file names, with a log line naming its file.
    // The list's order stays.
    static void GiveFreeUids(std::vector<CharacterCard>& characters, std::size_t customCount,
                             const std::optional<CharacterCard>& tutorial);
};
