#pragma once

#include "cards/CharacterCard.h"
#include "cards/UnknownKey.h"
#include "utils/JsonValue.h"

#include <cstdint>

// Reads one character object of the built-in character file or of a custom character file.
// A value it cannot read throws CardFileError; the card database logs it and skips the character. A
// member it does not know is noted in unknown, for the card database to log with its file and line.
class CharacterFileParser {
public:
    CharacterFileParser() = delete;

    // boardCellCount bounds the start cell; the count itself means a random start cell.
    static CharacterCard ParseCharacter(const JsonValue& character, int32_t boardCellCount, UnknownKeys& unknown);
};
