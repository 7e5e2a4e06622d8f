#include "config/SettingsManager.h"

#include "config/LanguageHelper.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "utils/UnicodeText.h"

#include <algorithm>
#include <cmath>

namespace {

std::string DeviceLanguageCode() { return UnicodeText::ToLower(LanguageHelper::Get2LetterISOCodeFromSystemLanguage()); }

}  // namespace

float SettingsManager::stockSharpSmoothDeep() {
    return Random::Range(stockDefaultSharpSmoothDeep - stockSharpSmoothDeepOffset,
                         stockDefaultSharpSmoothDeep + stockSharpSmoothDeepOffset);
}

std::string SettingsManager::HexColorForTag(const std::string& tag) {
    const auto entry = colorTags.find(tag);
    return entry == colorTags.end() ? "FFFFFF" : entry->second;
}

float SettingsManager::ClampedVolume(float volume) { return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

void SettingsManager::DefaultCurrencySettings() {
    const std::string code = DeviceLanguageCode();
    const auto mod = std::find_if(DefaultCurrencyMods.begin(), DefaultCurrencyMods.end(),
                                  [&](const CurrencyModData& data) { return data.Language() == code; });
    currentCurrencyMod = mod == DefaultCurrencyMods.end() ? 1.0f : mod->ModValue();
    DefaultCurrency();
}

void SettingsManager::DefaultCurrency() {
    const QLocale locale = NumberFormat::LocaleForLanguageCode(DeviceLanguageCode());
    const auto position = currencyPositionByLang.find(LanguageHelper::DeviceLanguageIsRussian() ? "ru" : "en");
    if (position != currencyPositionByLang.end())
        currentCurrencyPosition = position->second;
    currentCurrencySymbol = locale.currencySymbol().toStdString();
}

void SettingsManager::RecreateCulture() {
    const QLocale locale = NumberFormat::LocaleForLanguageCode(DeviceLanguageCode());
    culture_ = NumberFormat(locale, currentCurrencyPosition, currentCurrencySymbol);
    cultureWithoutSymbol_ = NumberFormat(locale, currentCurrencyPosition, {});
    Debug::Log("RecreateCulture " + culture_.cultureName());
}

void SettingsManager::SetSoundVolume(float volume) { soundVolume = ClampedVolume(volume); }
