#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The achievement records the three lists under data/Database/ are read into; their member names
// are the lists' JSON keys.
namespace Achievements {

struct AchievementID {
    // The achievement's own number: the key of its received flag and its progress counters.
    int32_t internalId = 0;
    // Its id at the games service; an empty id never unlocks.
    std::string serviceId;
};

struct BaseAchievementData {
    AchievementID achievementId;
    // Text keys of the name and of the game-log line written at unlocking ("@name" in it stands for
    // the name).
    std::string name;
    std::string log;
    // The last value read from or written to the stored flag.
    bool _recieved = false;

    // The stored flag "<internalId>_Recieved", read from the store every time; a text that is not a
    // boolean reads false.
    bool Recieved();
    void SetRecieved(bool received);
    // Unlocked while no user was signed in, waiting for the next successful sign-in.
    bool Pending() const;
    void SetPending(bool pending) const;
    // The identifiers as one line of text, for warnings.
    std::string IdentifiersText() const;
};

// A card or condition achievement.
struct AchievementData : BaseAchievementData {
    // "One", "All" or "NeedVarsCondition".
    std::string logicType;
    std::vector<std::string> gives;
    int32_t count = 0;
    std::string need;
    std::string condition;
};

struct SpecialAchievementData : BaseAchievementData {
    std::string type;
    std::vector<std::string> gives;
};

struct WinAchievementData : BaseAchievementData {
    int32_t characterAgeMin = -1;
    int32_t characterAgeMax = -1;
    int32_t gameDuration = 0;
    int32_t players = -1;
    bool allDreams = false;
    std::string dreamId;
    bool allGameDifficulty = false;
    std::string gameDifficulty;
    bool allCharacters = false;
    uint32_t characterUid = 0;
    bool isAnEmployee = false;
    bool isWorkaholic = false;
    bool isNotInvested = false;
    bool isInvestedInBusiness = false;
    bool isInvestedInRealEstate = false;
    bool isInvestedInStocks = false;
};

// The root records of the three lists: each resource is one object that holds its list under
// the key of the same name. The card and condition list's root is AchievementsData, the namespace
// having the shorter name.
struct AchievementsData {
    std::vector<AchievementData> achievements;
};

struct WinAchievementsData {
    std::vector<WinAchievementData> winAchievements;
};

struct SpecialAchievementsData {
    std::vector<SpecialAchievementData> specialAchievements;
};

}  // namespace Achievements
