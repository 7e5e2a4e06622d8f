#pragma once

#include "cards/CharacterCard.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A UID names one character: its custom file, its achievements, its seats in saved games. A
// custom character file is outside input and may carry a UID that a built-in character or
// another custom file already holds, or none that is usable (missing, 0 or negative).
class CharacterUids {
public:
    CharacterUids() = delete;

    // The editor names a character's custom file "customCharacter_<UID>.json".
    static constexpr std::string_view kFilePrefix = "customCharacter_";
    static constexpr std::string_view kFileSuffix = ".json";
    static std::string FileNameOf(uint32_t uid);

    // The first customCount characters are the custom ones, in list order; each whose UID is 0 or
    // already held (by a built-in character, the tutorial's or an earlier custom one) takes a UID
    // above every one of the list and of the custom file names, with a log line naming its file.
    // The list's order stays. Gives the indexes of the characters given a UID, whose files are
    // to hold it from now on.
    static std::vector<std::size_t> GiveFreeUids(std::vector<CharacterCard>& characters, std::size_t customCount,
                                                 const std::optional<CharacterCard>& tutorial);

    // The text of a character file whose root member at objectOffset (CharacterCard::fileOffset)
    // holds the UID: the value of the object's last "UID" member, the one read, is replaced, or a
    // "UID" member goes first when it has none; every other byte stays. None, logged, when the
    // text holds no character object there.
    static std::optional<std::string> FileTextWithUid(const std::string& fileName, std::string_view fileText,
                                                      std::size_t objectOffset, uint32_t uid);
};
