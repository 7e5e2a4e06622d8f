#include "config/SavedSettings.h"

#include "config/SettingsManager.h"

SavedSettings SavedSettings::From(const SettingsManager& settings) {
    return {settings.soundVolume,        settings.envVolume,          settings.musicVolume,
            settings.autoBalance,        settings.currentLanguage,    settings.boardField,
            settings.showBoardsSelector, settings.currentCurrencyMod, settings.currentCurrencySymbol,
            settings.currentCurrencyPosition, settings.boardChosen};
}
