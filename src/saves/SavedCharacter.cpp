/*
 * Finds a saved character in the deck's present list by scanning for its UID, and turns to the
 * saved index only when no UID settles it.
 */
#include "saves/SavedCharacter.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"

#include <string>

std::optional<int32_t> SavedCharacter::IndexOfUid(const CardsDeck& deck, uint32_t uid) {
    const std::vector<CharacterCard>& characters = deck.characterCards;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i].UID == uid)
            return static_cast<int32_t>(i);
    return std::nullopt;
}

std::optional<int32_t> SavedCharacter::IndexIn(const CardsDeck& deck, std::optional<uint32_t> uid, int32_t index) {
    if (uid) {
        if (const std::optional<int32_t> found = IndexOfUid(deck, *uid))
            return found;
        Debug::LogWarning("Saved character " + std::to_string(*uid) + " is no longer in the game; the character at " +
                          std::to_string(index) + " is taken");
    }
    // The index is tested against the list as it stands now: with five characters, 4 is given
    // back, while 5 or -1 gives none.
    if (index >= 0 && static_cast<std::size_t>(index) < deck.characterCards.size())
        return index;
    return std::nullopt;
}

bool SavedCharacter::Missing(const CardsDeck& deck, std::optional<uint32_t> uid) {
    return uid && !IndexOfUid(deck, *uid);
}
