#include "saves/SavedCharacter.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"

#include <string>

std::optional<int32_t> SavedCharacter::IndexIn(const CardsDeck& deck, std::optional<uint32_t> uid, int32_t index) {
    const std::vector<CharacterCard>& characters = deck.characterCards;
    if (uid) {
        for (std::size_t i = 0; i < characters.size(); ++i)
            if (characters[i].UID == *uid)
                return static_cast<int32_t>(i);
        Debug::LogWarning("Saved character " + std::to_string(*uid) + " is no longer in the game; the character at " +
                          std::to_string(index) + " is taken");
    }
    if (index >= 0 && static_cast<std::size_t>(index) < characters.size())
        return index;
    return std::nullopt;
}
