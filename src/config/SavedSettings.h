#pragma once

#include "utils/statefile/SavedRecordMember.h"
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
    // The saved values given to the settings, each kept to what the game can use.
    void RebuildInto(SettingsManager& settings) const;

private:
    friend struct StateRecordTraits<SavedSettings>;

    // A language the game has no texts for gives the device's.
    static void GiveLanguage(SettingsManager& settings, const SavedSettings& saved);
    // The multiplier, symbol and position are replaced together when any of them cannot serve.
    static void GiveCurrency(SettingsManager& settings, const SavedSettings& saved);
};

// A volume comes back within 0 to 1.
template <typename Access>
constexpr auto SavedVolume(const char* name, float SavedSettings::*field, Access access) {
    return Converted(name, field, access, [access, field](auto& settings, const SavedSettings& saved) {
        access(settings) = settings.ClampedVolume(saved.*field);
    });
}

// The members mirror the SettingsManager's user settings; a load gives them back in this order.
template <>
struct StateRecordTraits<SavedSettings> {
    static constexpr const char* name = "SavedSettings";
    static constexpr auto members = std::make_tuple(
        SavedVolume(
            "soundVolume", &SavedSettings::soundVolume, [](auto& s) -> auto& { return s.soundVolume; }),
        SavedVolume(
            "envVolume", &SavedSettings::envVolume, [](auto& s) -> auto& { return s.envVolume; }),
        SavedVolume(
            "musicVolume", &SavedSettings::musicVolume, [](auto& s) -> auto& { return s.musicVolume; }),
        Mirrored(
            "autoBalance", &SavedSettings::autoBalance, [](auto& s) -> auto& { return s.autoBalance; }),
        Converted(
            "currentLanguage", &SavedSettings::currentLanguage,
            [](const auto& s) { return std::optional<std::string>(s.currentLanguage); }, &SavedSettings::GiveLanguage),
        // A null board keeps the one the settings file gave.
        Converted(
            "boardField", &SavedSettings::boardField,
            [](const auto& s) { return std::optional<std::string>(s.boardField); },
            [](auto& s, const SavedSettings& saved) { s.boardField = saved.boardField.value_or(s.boardField); }),
        Mirrored(
            "showBoardsSelector", &SavedSettings::showBoardsSelector,
            [](auto& s) -> auto& { return s.showBoardsSelector; }),
        // Given with currencySymbolPosition, since the three are checked together.
        TakenOnly("currentCurrencyMod", &SavedSettings::currentCurrencyMod,
                  [](const auto& s) { return s.currentCurrencyMod; }),
        TakenOnly("currencySymbol", &SavedSettings::currencySymbol,
                  [](const auto& s) { return std::optional<std::string>(s.currentCurrencySymbol); }),
        Converted(
            "currencySymbolPosition", &SavedSettings::currencySymbolPosition,
            [](const auto& s) { return s.currentCurrencyPosition; }, &SavedSettings::GiveCurrency),
        Mirrored(
            "boardChosen", &SavedSettings::boardChosen, [](auto& s) -> auto& { return s.boardChosen; }));
};
