#pragma once

#include "cards/CharacterCard.h"
#include "cards/UnknownKey.h"
#include "utils/JsonValue.h"
#include "utils/statefile/StateFileLimits.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads one character object of the built-in character file or of a custom character file.
// A value it cannot read throws CardFileError; the card database logs it and skips the character. A
// member it does not know is noted in unknown, for the card database to log with its file and line.
class CharacterFileParser {
public:
    CharacterFileParser() = delete;

    // A character's start cards and its start variables each keep the first this many of their
    // file, the rest skipped with a warning naming the file: every save of a party holds them.
    // Half the pairs the saves reader takes in one dictionary, which holds a seat's variables; the
    // other half is room for the variables the cards add in play.
    static constexpr std::size_t kMaxStartEntries = StateFileLimits{}.maxDictionaryEntries / 2;

    // boardCellCount bounds the start cell; the count itself means a random start cell. file names
    // the character's file in the messages.
    static CharacterCard ParseCharacter(const JsonValue& character, int32_t boardCellCount, std::string_view file,
                                        UnknownKeys& unknown);
};
