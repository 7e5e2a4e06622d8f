/*
 * Maps a difficulty to a Russian flag name, with Tutorial sharing Easy's and Special sharing
 * High's.
 */
#include "utils/Others.h"

std::string Others::GetVarNameByDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::Tutorial:
        case GameDifficulty::Easy:
            return "легкий";
        case GameDifficulty::Medium:
            return "средний";
        case GameDifficulty::High:
        case GameDifficulty::Special:
            return "высокий";
        case GameDifficulty::HardCore:
            return "хардкор";
    }
    // Reached by a value that matches none of the cases.
    return "!!!ТипСложности";
}
