#pragma once

class CharacterCard;

#include <filesystem>

// The character editor's working record of a custom character and its file in the data folder,
// "customCharacter_" followed by the character's UID and ".json". The record itself comes with the
// editor; the character choice needs the file's removal.
class CustomCharacterData {
public:
    CustomCharacterData() = delete;

    // The file of a character: named from its numeric UID alone, so no text of the character
    // can lead outside the data folder.
    static std::filesystem::path FilePath(const CharacterCard& characterCard);
    // Deletes the character's file when it exists; a file that cannot be removed is logged.
    static void Delete(const CharacterCard& characterCard);
};
