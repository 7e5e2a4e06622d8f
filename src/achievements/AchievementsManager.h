#pragma once

#include "achievements/WinnerData.h"
#include "cards/Card.h"
#include "engine/SceneSingleton.h"

#include <set>
#include <string>
#include <string_view>

class Player;

// The achievements: the game reports here whenever something worth one happens, and the manager
// decides what unlocks. It survives screen changes. None of the checks fails or returns anything.
//
// The achievement lists and their rules are not loaded yet: each check notes in the diagnostics
// log, the first time it is called, that it unlocked nothing.
class AchievementsManager : public SceneSingleton<AchievementsManager> {
public:
    // Empties the achievement progress kept in the profile and writes the profile.
    void ResetData();
    // The special achievements of that type, such as "Loan10" or "WorksCounter5".
    void CheckSpecialAchievement(const Player& player, std::string_view type);
    // The special achievements earned by holding every one of their flags.
    void CheckSpecialGivesAchievement(const Player& player, const std::set<std::string>& gives);
    // The achievements whose condition holds for the player's variables.
    void CheckPlayerVars(const Player& player);
    // A card the first human player has just received.
    void CheckIncomingCard(const Card& card);
    // Large holdings of particular stocks.
    void CheckSpecialAchievementForCard(const Card& card);
    void CheckWin(const WinnerData& winner);

private:
    void NoteUnchecked(std::string_view operation);

    std::set<std::string, std::less<>> noted_;
};
