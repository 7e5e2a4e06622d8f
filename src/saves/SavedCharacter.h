#pragma once

#include <cstdint>
#include <optional>

class CardsDeck;

// The character a saved player or a restarted party plays. The character list changes while the
// game lives (custom characters are added and deleted, so indexes move); a character's UID does
// not. Saves made before the UID was kept are resolved by their index.
class SavedCharacter {
public:
    // The character's index in the deck's list: the one with the UID, else the saved index; none
    // when neither names a character.
    static std::optional<int32_t> IndexIn(const CardsDeck& deck, std::optional<uint32_t> uid, int32_t index);
    // Whether the save names its character by a UID that no character of the deck holds (its custom
    // file gone or unreadable), so that IndexIn gives a stand-in.
    static bool Missing(const CardsDeck& deck, std::optional<uint32_t> uid);

private:
    static std::optional<int32_t> IndexOfUid(const CardsDeck& deck, uint32_t uid);
};
