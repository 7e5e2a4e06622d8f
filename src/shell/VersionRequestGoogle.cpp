/*
 * Reads the app's current version out of its Google Play page with two nested pattern searches:
 * first the section after the localized label, then the version text inside that section. The
 * constructor fills the label table before Init, and BuildURL replaces a locale that has no entry
 * with "en", so the lookup by Locale in GetVersionString finds a pattern. An empty or oversized
 * page, or a search without a result, gives "0.0".
 */
#include "shell/VersionRequestGoogle.h"

#include "engine/Debug.h"

namespace {

// The label enters the pattern unescaped, which is why the labels write a space as \s.
std::string SectionPattern(const std::string& label) {
    return "<div[^>]*?>" + label + "</div><span[^>]*?>(.*?)><div[^>]*?>(.*?)><span[^>]*?>(.*?)</span>";
}

}  // namespace

VersionRequestGoogle::VersionRequestGoogle(const std::string& appId, const std::string& locale) {
    // Before the base part: the address is built from the table.
    FindVersionSectionPatterns = {
        {"en", SectionPattern("Current\\sVersion")},  {"ru", SectionPattern("Текущая\\sверсия")},
        {"fr", SectionPattern("Version\\sactuelle")}, {"de", SectionPattern("Aktuelle\\sVersion")},
        {"es", SectionPattern("Versión\\sactual")},   {"it", SectionPattern("Versione\\scorrente")},
        {"ja", SectionPattern("現在のバージョン")},
    };
    Init(appId, locale);
}

std::string VersionRequestGoogle::BuildURL(const std::string& appId) {
    if (!FindVersionSectionPatterns.count(Locale)) {
        Debug::LogError("Not found locale " + Locale + "for parsing game version!");
        Locale = "en";
    }
    return GooglePlayStoreUrl + appId + "&hl=" + Locale;
}

std::string VersionRequestGoogle::GetVersionString() const {
    const std::string text = AnswerText();
    if (text.empty())
        return "0.0";
    if (text.size() > kMaxPageBytes) {
        Debug::LogWarning("Store page of " + std::to_string(text.size()) +
                          " bytes is too large to read; no version in it");
        return "0.0";
    }
    const std::optional<std::string> block = ParseString(text, FindVersionSectionPatterns.at(Locale));
    if (!block || block->empty())
        return "0.0";
    const std::optional<std::string> version = ParseString(*block, FindVersionStringPattern);
    return version && !version->empty() ? *version : "0.0";
}
