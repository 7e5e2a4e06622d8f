/*
 * Turns unit keys and game amounts into the texts shown to the player. A money amount becomes a
 * DecimalNumber, is multiplied by the settings' currentCurrencyMod and scaled to a whole count of
 * 10^-decimals, and a NumberFormat from the settings then writes it. Without a SettingsManager the
 * unmultiplied amount is used. The words come from StringForKey, so they show the missing-key form
 * until the table is loaded.
 */
#include "config/DecimalNumber.h"
#include "config/Localization.h"
#include "config/PluralsUtils.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <QString>

namespace {

const SettingsManager* SettingsForMoney() {
    const SettingsManager* settings = SettingsManager::instance();
    if (!settings)
        Debug::LogError("Localization::units: no SettingsManager in the scene; money shown as game money");
    return settings;
}

// The amount times the multiplier, exact in decimal digits, rounded half away from zero to the
// decimals.
int64_t Shown(const SettingsManager& settings, const DecimalNumber& amount, int decimals) {
    // The result counts units of 10^-decimals: 12.5 at one decimal is 125.
    return (amount * DecimalNumber::FromFloat(settings.currentCurrencyMod)).Scaled(decimals);
}

// The display money of an amount in the given format.
std::string MoneyText(const DecimalNumber& amount, int decimals, bool withSymbol) {
    const SettingsManager* settings = SettingsForMoney();
    // This fallback rounds to a whole amount whatever decimals asks for, with neither symbol nor
    // grouping.
    if (!settings)
        return std::to_string(amount.Scaled(0));
    const NumberFormat& format = withSymbol ? settings->Culture() : settings->CultureWhithoutSymbol();
    // Both calls must get the same decimals: Shown scales by them and FormatCurrency divides by
    // them again, so a mismatch would shift the decimal point.
    return format.FormatCurrency(Shown(*settings, amount, decimals), decimals);
}

}  // namespace

std::string Localization::units::time() {
    return StringForKey("time");
}
std::string Localization::units::month() {
    return StringForKey("month");
}
std::string Localization::units::item() {
    return StringForKey("item");
}

std::string Localization::units::yearForValue(int32_t years) {
    // The key suffixes name the Russian classes; English takes "year_1" for one only (21 years).
    switch (PluralsUtils::PluralsForLanguage(years, currentLanguage())) {
        case 1:
            return StringForKey("year_1");
        case 2:
            return StringForKey("year_234");
        default:
            return StringForKey("year_567890");
    }
}

int64_t Localization::units::ShownMoney(int64_t value) {
    const SettingsManager* settings = SettingsForMoney();
    return settings ? Shown(*settings, DecimalNumber::FromInteger(value), 0) : value;
}

std::string Localization::units::CurrencyFormat(int64_t value) {
    return MoneyText(DecimalNumber::FromInteger(value), 0, true);
}

std::string Localization::units::CurrencyFormatWhithoutSymbol(int64_t value) {
    return MoneyText(DecimalNumber::FromInteger(value), 0, false);
}

std::string Localization::units::CurrencyPerHourFormat(int64_t value) {
    // Nothing is put between the amount and the suffix; a space there has to come from the table's
    // text.
    return CurrencyFormat(value) + StringForKey("hourPrice");
}

std::string Localization::units::CurrencyPerMonthFormat(int64_t value) {
    return CurrencyFormat(value) + StringForKey("monthPrice");
}

std::string Localization::units::RangeFormat(const std::string& low, const std::string& high) {
    return low + "\u00A0\u2013 " + high;
}

std::string Localization::units::CurrencyRangeFormat(int64_t low, int64_t high) {
    return RangeFormat(CurrencyFormat(low), CurrencyFormat(high));
}

std::string Localization::units::CurrencyFormatForDividends(float value) {
    const SettingsManager* settings = SettingsManager::instance();
    const float mod = settings ? settings->currentCurrencyMod : 1.0f;
    // A multiplier of 0.5 or 10 gives two decimals, 1 or 9.9 gives one. A missing manager is
    // logged once, by MoneyText.
    return MoneyText(DecimalNumber::FromFloat(value), mod < 1 || mod >= 10 ? 2 : 1, true);
}

std::string Localization::units::GetCurrencyDebug() {
    const SettingsManager* settings = SettingsManager::instance();
    return settings ? QString::number(static_cast<double>(settings->currentCurrencyMod), 'f', 2).toStdString() : "?";
}
