#pragma once

#include "utils/GameDifficulty.h"

#include <string>

class Others {
public:
    // The flag the player model gives a player for its difficulty.
    static std::string GetVarNameByDifficulty(GameDifficulty difficulty);
};
