#pragma once

#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

class SettingsManager;

// The record of settings.dat: the user's settings of this device. The texts may be null in a file.
struct SavedSettings {
    float soundVolume = 1;
    float envVolume = 1;
    float musicVolume = 1;
    bool autoBalance = true;
    std::optional<std::string> currentLanguage;
    std::optional<std::string> boardField;
    bool showBoardsSelector = true;
    float currentCurrencyMod = 0;
    std::optional<std::string> currencySymbol;
    int32_t currencySymbolPosition = 0;
    // Older files lack it: no board was picked then.
    bool boardChosen = false;

    // The eleven values of the settings.
    static SavedSettings From(const SettingsManager& settings);
};

template <>
struct StateRecordTraits<SavedSettings> {
    static constexpr const char* name = "SavedSettings";
    static constexpr auto members = std::make_tuple(
        StateMember("soundVolume", &SavedSettings::soundVolume),
        StateMember("envVolume", &SavedSettings::envVolume),
        StateMember("musicVolume", &SavedSettings::musicVolume),
        StateMember("autoBalance", &SavedSettings::autoBalance),
        StateMember("currentLanguage", &SavedSettings::currentLanguage),
        StateMember("boardField", &SavedSettings::boardField),
        StateMember("showBoardsSelector", &SavedSettings::showBoardsSelector),
        StateMember("currentCurrencyMod", &SavedSettings::currentCurrencyMod),
        StateMember("currencySymbol", &SavedSettings::currencySymbol),
        StateMember("currencySymbolPosition", &SavedSettings::currencySymbolPosition),
        StateMember("boardChosen", &SavedSettings::boardChosen));
};
