#pragma once

#include "utils/GameDifficulty.h"

#include <cstdint>
#include <string>

// What the monthly update knows of a human's win, for the win achievements.
struct WinnerData {
    int32_t CharacterAge = 0;
    int32_t RealPlayersCount = 0;
    std::string DreamId;
    GameDifficulty Difficulty = GameDifficulty::Tutorial;
    uint32_t CharacterUid = 0;
    bool Employee = false;
    bool Workaholic = false;
    bool InvestedInBusiness = false;
    bool InvestedInRealEstate = false;
    bool InvestedInStocks = false;
    // Years.
    int32_t GameDuration = 0;
};
