#pragma once

#include "saves/SavedGame.h"

#include <optional>
#include <string>

class CardsDeck;

// Whether a save read from the file can be played: a save is outside input, and every index, count
// and duration it holds is used by play as it is (a cell index picks a board cell, a die value is a
// number of steps, a trend duration a number of price moves a month). A save that fails is not
// loaded; the list of saves keeps it.
class SavedGameCheck {
public:
    // The first problem found, in words; none when the save can be loaded on a board of cellCount
    // cells.
    static std::optional<std::string> Problem(const SavedGame& save, int32_t cellCount);
};
