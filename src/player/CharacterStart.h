#pragma once

#include "cards/CharacterCard.h"

#include <cstdint>

// What a character starts a party with, for a character no seat holds yet (the editor's): worked
// out on a player of its own, set up from the card as a seat's player is, so that the figures are
// those the character page and the party show.
class CharacterStart {
public:
    CharacterStart() = delete;

    // The monthly cash flow: income plus expense, the living cost included.
    static int32_t Cashflow(const CharacterCard& character);
};
