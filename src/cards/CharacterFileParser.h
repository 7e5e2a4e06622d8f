#pragma once

#include "cards/CharacterCard.h"
#include "utils/JsonValue.h"

#include <cstdint>

// Reads one character object of the built-in character file or of a custom character file.
// A value it cannot read throws CardFileError; the card database logs it and skips the character.
class CharacterFileParser {
public:
    CharacterFileParser() = delete;

    // boardCellCount bounds the start cell; the count itself means a random start cell.
    static CharacterCard ParseCharacter(const JsonValue& character, int32_t boardCellCount);
};
