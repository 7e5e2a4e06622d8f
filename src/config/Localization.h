#pragma once

#include "config/LocalizationData.h"
#include "engine/Component.h"
#include "utils/OrderedMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TextLabel;

// Every text players read comes from the packaged table "Database/newLocalization": one row per key
// with its Russian and English text. The static part answers keys in the current display language;
// as a component, it gives the text label on its object the key the label was authored with
// ("#" followed by the key) and relabels it when the language changes.
class Localization : public Component {
public:
    // The table's languages in column order.
    static inline const std::vector<std::string> Localizations = {"ru", "en"};
    // Each language by its own name, in the same order: what the language list shows, the same in
    // every display language.
    static inline const std::vector<std::string> LanguageNames = {"Русский", "English"};
    // The language's own name; the code itself for a language the table lacks.
    static std::string NameOfLanguage(const std::string& code);

    // The display language of the settings ("ru" without a SettingsManager in the scene).
    static std::string currentLanguage();

    // Loads the table in the current language, unless it is loaded already.
    static void LoadLocalization();
    // Forgets the table; until the next load every key shows its missing-key form.
    static void UnloadLocalization();
    // Reloads the table in the current language and relabels every label component, active or not.
    static void UpdateLanguageForAllItems();
    // Takes the table's texts of the current language, reading the table only when it is not
    // loaded (a change of language needs no second read), and relabels every label component.
    static void ApplyCurrentLanguage();

    // The key's text in the current language; "#", the language, "=" and the key for a key the
    // table lacks.
    static std::string StringForKey(const std::string& key);
    // The key's text in each language, as the table has it (tags and escapes unconverted).
    static OrderedMap<std::string, std::string> DictionaryForKey(const std::string& key);
    // The same texts as one dictionary that every caller shares until the table is read again:
    // many cards carry the same table texts, and a shared dictionary is never edited.
    static std::shared_ptr<const OrderedMap<std::string, std::string>> SharedDictionaryForKey(const std::string& key);

    // "^" and a tag character open a colour span ("<color=#RRGGBB>" ... "</color>") that runs to
    // the next tag or the end; backslash-n becomes a line break and backslash-quote a quote.
    // Taken by value: a text with neither comes back as it was given, without a copy.
    // knownValidUtf8 spares the check of a text already known to be valid UTF-8.
    static std::string RichStrFromTaggedStr(std::string taggedString, bool knownValidUtf8 = false);

    // The mood words: "?mood?" for a negative mood, "?moodCoef?" for a coefficient from 1 to 9 or
    // below 0.
    static std::string StringFromMood(int32_t mood);
    static std::string StringFromMoodCoeff(int32_t moodCoeff);

    // Unit words and money texts (Localization::units, LocalizationUnits.cpp).
    class units;

    // Relabels the label with the text of its key; nothing without a label or a key.
    void UpdateLanguage();

protected:
    void OnFirstRun() override;

private:
    // The first text label on the object, found once; binds the key of a text written "#key".
    TextLabel* label();

    // The converted texts of every key in the current language.
    static void BuildTexts();
    static void RelabelAll();

    static inline std::vector<LocalizationData> rows_;
    // Each key's first row. The keys of this map and of the texts below are the rows' own keys,
    // which stay in place until the rows are read again, when both maps are made again.
    static inline std::unordered_map<std::string_view, std::size_t> rowOfKey_;
    // The dictionaries handed out by SharedDictionaryForKey for the rows above.
    static inline std::unordered_map<std::string, std::shared_ptr<const OrderedMap<std::string, std::string>>>
        sharedDictionaries_;
    // Key to converted text in the language it was loaded in; absent until the first load.
    static inline std::optional<std::unordered_map<std::string_view, std::string>> texts_;
    // The language and colour tags the texts were converted with.
    static inline std::string textsLanguage_;
    static inline std::map<std::string, std::string> textsColorTags_;

    std::string key_;
    TextLabel* label_ = nullptr;
};

class Localization::units {
public:
    // The hours, months and pieces words.
    static std::string time();
    static std::string month();
    static std::string item();
    // The year word that goes with a number of years ("year_1", "year_234" or "year_567890").
    static std::string yearForValue(int32_t years);

    // Game money times the display multiplier, in whole units of the display currency: the number
    // CurrencyFormat shows.
    static int64_t ShownMoney(int64_t value);
    // Game money times the display multiplier, in the display currency without decimals.
    static std::string CurrencyFormat(int64_t value);
    static std::string CurrencyFormatWhithoutSymbol(int64_t value);
    static std::string CurrencyPerHourFormat(int64_t value);
    static std::string CurrencyPerMonthFormat(int64_t value);
    // The one form of a range, "low – high", the dash held to the lower end by a no-break space.
    static std::string RangeFormat(const std::string& low, const std::string& high);
    // A range of money, each end a whole money text: "$ 11,000 – $ 17,000".
    static std::string CurrencyRangeFormat(int64_t low, int64_t high);
    // With two decimals for a multiplier below 1 or from 10, one decimal otherwise.
    static std::string CurrencyFormatForDividends(float value);
    // The multiplier with two decimals, for issue reports.
    static std::string GetCurrencyDebug();
};
