#pragma once

#include "utils/OrderedMap.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace GameSettings {

// The profile of the person using the device, not of a party: tutorial, achievement progress,
// difficulties won, the rate-us answer, the game-log size, the display currency. A default-made
// record is a new profile. Its users read and write the fields directly.
struct GameSettings {
    // The next new party offers the tutorial.
    bool TutorialEnabled = true;
    // Achievement counters by achievement id (one entry per id and give for several gives).
    OrderedMap<std::string, int32_t> AchievementCount;
    // Dream card ids won with, without repeats.
    std::vector<std::string> AchievementDreams;
    // Names of the difficulties won on, without repeats.
    std::vector<std::string> AchievementDifficulty;
    // UIDs of the characters won with, without repeats.
    std::vector<uint32_t> AchievementCharacters;
    bool IsEasyDone = false;
    bool IsMediumDone = false;
    // Won on High, Special or HardCore.
    bool IsHighDone = false;
    // A party has ended in a win.
    bool IsWasWin = false;
    // The character editor's first-time warning was accepted.
    bool TryCreateCharacter = false;
    // The rate-us answer: 0 ask, 1 later, 2 never.
    int32_t RateUsState = 0;
    // Offers skipped after the answer later.
    int32_t RateUsHintCounter = 0;
    // Index of the game-log size preset.
    int32_t LogViewState = 0;
    // The display-currency window has been confirmed or cancelled once.
    bool CurrencySetuped = false;

    bool operator==(const GameSettings&) const = default;
};

}  // namespace GameSettings

template <>
struct StateRecordTraits<GameSettings::GameSettings> {
    using Record = GameSettings::GameSettings;
    static constexpr const char* name = "GameSettings.GameSettings";
    static constexpr auto members = std::make_tuple(
        StateMember("TutorialEnabled", &Record::TutorialEnabled),
        StateMember("AchievementCount", &Record::AchievementCount),
        StateMember("AchievementDreams", &Record::AchievementDreams),
        StateMember("AchievementDifficulty", &Record::AchievementDifficulty),
        StateMember("AchievementCharacters", &Record::AchievementCharacters),
        StateMember("IsEasyDone", &Record::IsEasyDone), StateMember("IsMediumDone", &Record::IsMediumDone),
        StateMember("IsHighDone", &Record::IsHighDone), StateMember("IsWasWin", &Record::IsWasWin),
        StateMember("TryCreateCharacter", &Record::TryCreateCharacter),
        StateMember("RateUsState", &Record::RateUsState), StateMember("RateUsHintCounter", &Record::RateUsHintCounter),
        StateMember("LogViewState", &Record::LogViewState), StateMember("CurrencySetuped", &Record::CurrencySetuped));
};
