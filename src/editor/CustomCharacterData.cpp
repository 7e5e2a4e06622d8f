#include "editor/CustomCharacterData.h"

#include "cards/CharacterCard.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"

#include <string>
#include <system_error>

std::filesystem::path CustomCharacterData::FilePath(const CharacterCard& characterCard) {
    return DataFolder::Path() / ("customCharacter_" + std::to_string(characterCard.UID) + ".json");
}

void CustomCharacterData::Delete(const CharacterCard& characterCard) {
    const std::filesystem::path path = FilePath(characterCard);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    if (!std::filesystem::remove(path, error) || error)
        Debug::LogError("CustomCharacterData: could not delete " + path.string() + ": " + error.message());
}
