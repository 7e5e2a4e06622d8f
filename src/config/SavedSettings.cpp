/*
 * Moves the user's settings between SettingsManager and the settings.dat record. The member list
 * in StateRecordTraits drives both directions, and the functions here repair a language or
 * currency that cannot be used.
 */
#include "config/SavedSettings.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsCurrencyPosition(int32_t position) {
    return position >= 1 && position <= 3;
}

}  // namespace

SavedSettings SavedSettings::From(const SettingsManager& settings) {
    SavedSettings saved;
    SavedRecord::Snapshot(saved, settings);
    return saved;
}

void SavedSettings::RebuildInto(SettingsManager& settings) const {
    SavedRecord::Rebuild(*this, settings);
}

void SavedSettings::GiveLanguage(SettingsManager& settings, const SavedSettings& saved) {
    const std::string language = saved.currentLanguage.value_or("");
    if (std::find(Localization::Localizations.begin(), Localization::Localizations.end(), language) !=
        Localization::Localizations.end()) {
        settings.currentLanguage = language;
        return;
    }
    Debug::LogWarning("settings.dat: the language '" + language + "' is not one of the game's; the device's is used");
    settings.currentLanguage = SettingsManager::DeviceDisplayLanguage();
}

// Runs at the position member but reads all three values from the record, so the two members taken
// before it need no give step of their own.
void SavedSettings::GiveCurrency(SettingsManager& settings, const SavedSettings& saved) {
    settings.currentCurrencyMod = saved.currentCurrencyMod;
    settings.currentCurrencySymbol = saved.currencySymbol.value_or("");
    settings.currentCurrencyPosition = saved.currencySymbolPosition;
    // Infinity is above 0, so the finite check is needed beside the comparison; NaN fails both.
    const bool usableMod = std::isfinite(settings.currentCurrencyMod) && settings.currentCurrencyMod > 0;
    if (!usableMod || settings.currentCurrencySymbol.empty() || !IsCurrencyPosition(settings.currentCurrencyPosition))
        settings.DefaultCurrencySettings();
}
