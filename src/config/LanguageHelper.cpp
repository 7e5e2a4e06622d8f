#include "config/LanguageHelper.h"

#include <QLocale>

#include <map>

namespace {

// Codes of the platform's language names; a few are older forms ("IW" Hebrew, "IN" Indonesian,
// "BY" Belarusian, "SH" Serbo-Croatian). Chinese is missing on purpose: a Chinese device reports
// simplified or traditional Chinese, and those have no code of their own.
const std::map<QLocale::Language, std::string>& CodesByLanguage() {
    static const std::map<QLocale::Language, std::string> codes = {
        {QLocale::Afrikaans, "AF"},
        {QLocale::Arabic, "AR"},
        {QLocale::Basque, "EU"},
        {QLocale::Belarusian, "BY"},
        {QLocale::Bulgarian, "BG"},
        {QLocale::Catalan, "CA"},
        {QLocale::Czech, "CS"},
        {QLocale::Danish, "DA"},
        {QLocale::Dutch, "NL"},
        {QLocale::English, "EN"},
        {QLocale::Estonian, "ET"},
        {QLocale::Faroese, "FO"},
        {QLocale::Finnish, "FI"},
        {QLocale::French, "FR"},
        {QLocale::German, "DE"},
        {QLocale::Greek, "EL"},
        {QLocale::Hebrew, "IW"},
        {QLocale::Hungarian, "HU"},
        {QLocale::Icelandic, "IS"},
        {QLocale::Indonesian, "IN"},
        {QLocale::Italian, "IT"},
        {QLocale::Japanese, "JA"},
        {QLocale::Korean, "KO"},
        {QLocale::Latvian, "LV"},
        {QLocale::Lithuanian, "LT"},
        {QLocale::NorwegianBokmal, "NO"},
        {QLocale::NorwegianNynorsk, "NO"},
        {QLocale::Polish, "PL"},
        {QLocale::Portuguese, "PT"},
        {QLocale::Romanian, "RO"},
        {QLocale::Russian, "RU"},
        {QLocale::Serbian, "SH"},
        {QLocale::Croatian, "SH"},
        {QLocale::Slovak, "SK"},
        {QLocale::Slovenian, "SL"},
        {QLocale::Spanish, "ES"},
        {QLocale::Swedish, "SV"},
        {QLocale::Thai, "TH"},
        {QLocale::Turkish, "TR"},
        {QLocale::Ukrainian, "UK"},
        {QLocale::Vietnamese, "VI"},
    };
    return codes;
}

}  // namespace

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    const auto code = CodesByLanguage().find(QLocale().language());
    return code == CodesByLanguage().end() ? "EN" : code->second;
}

bool LanguageHelper::DeviceLanguageIsRussian() {
    return Get2LetterISOCodeFromSystemLanguage() == "RU";
}
