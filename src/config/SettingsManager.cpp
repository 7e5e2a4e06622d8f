/*
 * Layers the configuration at creation: built-in constants, then the packaged file, then the
 * user's saved settings or, without readable ones, defaults taken from the device. A separate
 * first-run step hands volumes and language to their listeners and picks the board. Later changes
 * come through the setters, which update the members and, where other parts of the game must
 * react, raise an event on the global NotificationHub. The setters do not write to disk; that
 * takes a call to SaveSettings. The two money formats are derived from the currency symbol and
 * position, so they must be rebuilt whenever either changes.
 */
#include "config/SettingsManager.h"

#include "config/LanguageHelper.h"
#include "config/Localization.h"
#include "config/SavedSettings.h"
#include "config/ScreenDisplay.h"
#include "config/SettingsFile.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "utils/UnicodeText.h"
#include "utils/statefile/StateFile.h"

#include <algorithm>
#include <cmath>

namespace {

// Lower-cased because DefaultCurrencySettings compares the code exactly with the table's
// languages.
std::string DeviceLanguageCode() {
    return UnicodeText::ToLower(LanguageHelper::Get2LetterISOCodeFromSystemLanguage());
}

std::filesystem::path SettingsPath() {
    return DataFolder::Path() / SettingsManager::settingsFilename;
}

}  // namespace

SettingsManager::SettingsManager(std::unique_ptr<GameDisplay> display)
    : display_(display ? std::move(display) : std::make_unique<ScreenDisplay>()) {}

void SettingsManager::OnCreate() {
    Initialize();
}

void SettingsManager::OnFirstRun() {
    ApplyUserSettings();
}

void SettingsManager::Initialize() {
    // The constants are static and outlive an instance, so a second creation in the same process
    // would otherwise start from the values the first one left.
    SettingsFile::RestoreBuiltInDefaults();
    gameObject()->setSurvivesScreenChange(true);
    LoadDefaultSettings();
    // Has to follow the packaged file, which may set some of the same members: the player's saved
    // values then win.
    LoadUserSettings();
    Localization::LoadLocalization();
    FillAllowedResolutions();
}

void SettingsManager::LoadDefaultSettings() {
    // A missing file is logged by the resource loader; the built-in defaults then stay.
    if (const std::optional<Resources::TextAsset> file = Resources::LoadTextAsset("Database/settings"))
        SettingsFile::Apply(file->text, *this, file->name);
}

void SettingsManager::LoadUserSettings() {
    const std::filesystem::path path = SettingsPath();
    // The error_code overload does not throw: a path that cannot be queried counts as having no
    // file, and the device defaults apply.
    std::error_code error;
    std::optional<SavedSettings> saved;
    if (std::filesystem::exists(path, error)) {
        // What cannot be read is kept for a later run, as the saves and the profile are.
        saved = StateFile::Load<SavedSettings>(path);
        if (!saved)
            Debug::LogWarning("settings.dat cannot be read: the settings start as on a first run");
    }
    // A missing file and an unreadable one both take the else branch. Only language and currency
    // are set there; volumes, board and the rest keep their initial values or those of the
    // packaged file.
    if (saved) {
        saved->RebuildInto(*this);
    } else {
        currentLanguage = DeviceDisplayLanguage();
        DefaultCurrencySettings();
    }
    // Needed after either branch, since both can change the symbol and position the formats are
    // built from.
    RecreateCulture();
}

bool SettingsManager::SaveSettings() const {
    return StateFile::Write(SettingsPath(), SavedSettings::From(*this));
}

void SettingsManager::FillAllowedResolutions() {
    // The list is static, so entries from an earlier instance are dropped first.
    allowedResolutions.clear();
    for (const ScreenResolution& resolution : display_->Resolutions()) {
        // Both sides must reach the minimum of 1024x600: 1280x720 passes, 800x600 fails on its
        // width.
        if (resolution.width >= minimumResolution.width && resolution.height >= minimumResolution.height)
            allowedResolutions.push_back(resolution);
    }
    // Keeps the list from being empty, so there is at least the current size to offer.
    if (allowedResolutions.empty())
        allowedResolutions.push_back(display_->CurrentResolution());
}

void SettingsManager::ApplyUserSettings() {
    NotificationHub& hub = NotificationHub::Global();
    // Only a warning: the events are raised all the same, and the stored volumes stay as they are.
    if (hub.subscriberCount<MusicVolumeChanged>() == 0)
        Debug::LogWarning("SettingsManager: no sound service in the scene to take the volumes");
    hub.Raise(EnvironmentVolumeChanged{envVolume});
    hub.Raise(MusicVolumeChanged{musicVolume});
    // The argument refers to currentLanguage itself, so the assignment in SetLanguage is a
    // self-assignment, which std::string allows. The call is made for its other effects, the text
    // table and the LanguageChanged event.
    SetLanguage(currentLanguage);
    // The language's board only until the player has picked one.
    const auto field = defaultFieldByLang.find(currentLanguage);
    // A language without an entry leaves boardField as the settings gave it.
    if (!boardChosen && field != defaultFieldByLang.end())
        boardField = field->second;
}

float SettingsManager::stockSharpSmoothDeep() {
    // With the built-in 3.5 and 1.5 the result lies between 2.0 and 5.0.
    return Random::Range(stockDefaultSharpSmoothDeep - stockSharpSmoothDeepOffset,
                         stockDefaultSharpSmoothDeep + stockSharpSmoothDeepOffset);
}

std::string SettingsManager::HexColorForTag(const std::string& tag) {
    const auto entry = colorTags.find(tag);
    return entry == colorTags.end() ? "FFFFFF" : entry->second;
}

std::string SettingsManager::DeviceDisplayLanguage() {
    return LanguageHelper::DeviceLanguageIsRussian() ? "ru" : "en";
}

float SettingsManager::ClampedVolume(float volume) {
    // The test for NaN comes first because std::clamp would hand NaN back: its comparisons are all
    // false. Otherwise 1.7 becomes 1 and -0.2 becomes 0.
    return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

void SettingsManager::DefaultCurrencySettings() {
    const std::string code = DeviceLanguageCode();
    const auto mod = std::find_if(DefaultCurrencyMods.begin(), DefaultCurrencyMods.end(),
                                  [&](const CurrencyModData& data) { return data.Language() == code; });
    // The first entry for the device's language decides; with no entry amounts are shown
    // unmultiplied.
    currentCurrencyMod = mod == DefaultCurrencyMods.end() ? 1.0f : mod->ModValue();
    DefaultCurrency();
}

void SettingsManager::DefaultCurrency() {
    const QLocale locale = NumberFormat::LocaleForLanguageCode(DeviceLanguageCode());
    // The position is looked up for Russian or English only, while the symbol comes from the
    // locale found for the device's own code. A French device thus takes the "en" position. With
    // no entry the position stays as it was.
    const auto position = currencyPositionByLang.find(LanguageHelper::DeviceLanguageIsRussian() ? "ru" : "en");
    if (position != currencyPositionByLang.end())
        currentCurrencyPosition = position->second;
    currentCurrencySymbol = locale.currencySymbol().toStdString();
}

NumberFormat SettingsManager::MoneyFormat(int32_t currencyPosition, const std::string& currencySymbol) {
    // Money texts go into the model's tagged texts: a "<" of a typed symbol is followed by a word
    // joiner (drawn as nothing), so that no colour, bold or italic tag can form from the symbol.
    std::string symbol;
    // Going byte by byte is sound for UTF-8, where the bytes of a multi-byte character never equal
    // "<". A typed "<b" becomes "<", the joiner, "b".
    for (const char c : currencySymbol) {
        symbol += c;
        if (c == '<')
            symbol += "\u2060";
    }
    return NumberFormat(NumberFormat::LocaleForLanguageCode(DeviceLanguageCode()), currencyPosition, symbol);
}

void SettingsManager::RecreateCulture() {
    // Culture() hands out references to these members, so a holder of one sees the new format
    // without asking again.
    culture_ = MoneyFormat(currentCurrencyPosition, currentCurrencySymbol);
    cultureWithoutSymbol_ = MoneyFormat(currentCurrencyPosition, {});
    Debug::Log("RecreateCulture " + culture_.cultureName());
}

void SettingsManager::SetSoundVolume(float volume) {
    soundVolume = ClampedVolume(volume);
}

void SettingsManager::SetEnvironmentVolume(float volume) {
    // Stored before the event is raised, so a handler that reads the member finds the new value;
    // the music volume follows the same order.
    envVolume = ClampedVolume(volume);
    NotificationHub::Global().Raise(EnvironmentVolumeChanged{envVolume});
}

void SettingsManager::SetMusicVolume(float volume) {
    musicVolume = ClampedVolume(volume);
    NotificationHub::Global().Raise(MusicVolumeChanged{musicVolume});
}

void SettingsManager::SetLanguage(const std::string& lang) {
    // The order matters: ApplyCurrentLanguage takes no argument, so the member must be set first,
    // and listeners are told last, when the texts are already in the new language.
    currentLanguage = lang;
    // The table read at creation serves; only another language needs its texts converted.
    Localization::ApplyCurrentLanguage();
    NotificationHub::Global().Raise(LanguageChanged{lang});
}

void SettingsManager::SetResolution(const ScreenResolution& resolution) {
    const ScreenResolution current = display_->CurrentResolution();
    // One zero side replaces the whole request, not just that side: with 1280x720 in use, 0x900
    // gives 1280x720.
    const ScreenResolution target = resolution.width == 0 || resolution.height == 0 ? current : resolution;
    if (target.width != current.width || target.height != current.height) {
        display_->Apply(target.width, target.height, display_->IsFullScreen());
        NotificationHub::Global().Raise(ResolutionChanged{target.width, target.height});
    }
    // Raised on every call, even when the size stays the same; ResolutionChanged above goes out
    // only for a real change.
    NotificationHub::Global().Raise(ResolutionApplied{target.width, target.height});
}

void SettingsManager::SetFullscreen(bool fullscreen) {
    const ScreenResolution current = display_->CurrentResolution();
    display_->Apply(current.width, current.height, fullscreen);
}

bool SettingsManager::IsFullscreen() const {
    return display_->IsFullScreen();
}

ScreenResolution SettingsManager::CurrentResolution() const {
    return display_->CurrentResolution();
}
