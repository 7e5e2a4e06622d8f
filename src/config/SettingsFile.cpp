/*
 * Reads the text of settings.json into SettingsManager's static constants and a few settings of
 * one instance. Apply parses the text and hands the root object to Walk, which finds each member's
 * reader in one key table and treats objects without a key of their own as groups. The static keys
 * also hold a copy of their built-in value, taken when the table is built, for
 * RestoreBuiltInDefaults and for numbers out of range. Structured keys are parsed into a fresh
 * container first, so a refused entry leaves the old value whole.
 */
#include "config/SettingsFile.h"

#include "config/RedCellInterval.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"
#include "utils/NumberText.h"
#include "utils/SafeConvert.h"
#include "utils/SourceText.h"
#include "utils/UnicodeText.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

// A structured key's members as texts: the name and the value as written (a number as its decimal
// text, a boolean as "true" or "false"). Objects, arrays and nulls are left out.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// Gives the structured readers one form to parse, so 5 and "5" mean the same to them. A number
// written 1e3 arrives as "1000" and is read, while the text "1e3" stays as it is and ParseFloat
// refuses it.
TextPairs PairsOf(const JsonValue& object) {
    TextPairs pairs;
    for (const auto& [name, value] : object.members()) {
        if (value.isString())
            pairs.emplace_back(name, value.asString());
        else if (value.isNumber())
            pairs.emplace_back(name, NumberText::FromFloat(value.asNumber()));
        else if (value.isBool())
            pairs.emplace_back(name, value.asBool() ? "true" : "false");
    }
    return pairs;
}

// Returns nothing, which lets the key readers below log and leave in one return statement.
void WarnKeyKept(const std::string& key, const std::string& problem) {
    Debug::LogWarning("settings.json: '" + key + "' " + problem + "; the key keeps its value");
}

// Whether an entry of a structured key is met for the first time; a second one is logged.
template <typename Entry>
bool FirstTime(std::set<Entry>& seen, const Entry& entry, const std::string& key, const std::string& name) {
    // Compares the parsed entry and not its spelling: the positions "1" and "+1" are the same
    // entry, and the second is refused.
    if (seen.insert(entry).second)
        return true;
    WarnKeyKept(key, "names the entry '" + name + "' twice");
    return false;
}

// Adds an entry to a structured key's map; a name already there is logged.
template <typename Map>
bool InsertNew(Map& map, typename Map::key_type entry, typename Map::mapped_type value, const std::string& key,
               const std::string& name) {
    // emplace leaves the first value in place when the name is taken. The callers then drop the
    // whole map, so neither of the two values is used.
    if (map.emplace(std::move(entry), std::move(value)).second)
        return true;
    WarnKeyKept(key, "names the entry '" + name + "' twice");
    return false;
}

// The first number inside the value (the value itself included) that does not fit a float.
const JsonValue* FirstOutOfRange(const JsonValue& value) {
    // Searches depth first and stops at the first hit, whose offset and text Walk puts in its log
    // line. Both loops below run for any kind of value, so they count on items() and members()
    // being empty where a kind has none.
    if (value.isOutOfRange())
        return &value;
    for (const JsonValue& item : value.items()) {
        if (const JsonValue* found = FirstOutOfRange(item))
            return found;
    }
    for (const auto& [name, member] : value.members()) {
        if (const JsonValue* found = FirstOutOfRange(member))
            return found;
    }
    return nullptr;
}

// The kind of the value is not checked here or in IntKey, so what a text or a boolean becomes
// rests on asNumber().
int32_t TruncatedInt(const JsonValue& value) {
    return SafeConvert::ToInt32(value.asNumber());
}

std::optional<std::map<int32_t, int32_t>> ReadMoodTimeBonuses(const std::string& key, const TextPairs& pairs) {
    std::map<int32_t, int32_t> bonuses;
    for (const auto& [name, value] : pairs) {
        // Unlike the other structured readers, this one takes an unreadable name or value as 0
        // instead of refusing the key. A bonus of 2.5 therefore counts as 0, not 2, and a name
        // such as "x" clashes with "0" and makes the whole key fail.
        const int32_t mood = NumberText::ParseInt(name).value_or(0);
        if (!InsertNew(bonuses, mood, NumberText::ParseInt(value).value_or(0), key, name))
            return std::nullopt;
    }
    return bonuses;
}

std::optional<std::vector<AgeInterval>> ReadAgeIntervals(const std::string& key, const TextPairs& pairs) {
    // One slot for each pair lets the positions come in any order in the file. PairsOf has already
    // dropped nulls, so of the positions 0, 1 and 2 with a null at 1 only two pairs remain,
    // position 2 is out of range and the key is refused.
    std::vector<std::optional<AgeInterval>> byPosition(pairs.size());
    std::set<int32_t> seen;
    for (const auto& [name, value] : pairs) {
        const std::optional<int32_t> position = NumberText::ParseInt(name);
        // The sign is tested before the cast, which would turn a negative position into a huge
        // index. Inside the loop there is at least one pair, so the size less 1 in the message
        // cannot wrap.
        if (!position || *position < 0 || static_cast<std::size_t>(*position) >= pairs.size()) {
            WarnKeyKept(key, "has the position '" + name + "' outside 0 to " + std::to_string(pairs.size() - 1));
            return std::nullopt;
        }
        // The check for filled slots below rests on this: with a repeated position let through,
        // another slot would stay empty and its dereference would be undefined.
        if (!FirstTime(seen, *position, key, name))
            return std::nullopt;
        byPosition[static_cast<std::size_t>(*position)] = AgeInterval::FromText(value);
        if (!byPosition[static_cast<std::size_t>(*position)]) {
            WarnKeyKept(key, "position " + name + " needs three integers, not '" + value + "'");
            return std::nullopt;
        }
    }
    // Every position from 0 to count - 1 was given once, so every slot is filled.
    std::vector<AgeInterval> intervals;
    for (const std::optional<AgeInterval>& interval : byPosition)
        intervals.push_back(*interval);
    return intervals;
}

std::optional<std::vector<RedCellInterval>> ReadRedCellIntervals(const std::string& key, const TextPairs& pairs) {
    std::vector<RedCellInterval> intervals;
    std::set<GameDifficulty> seen;
    for (const auto& [name, value] : pairs) {
        // The cell count must be a whole number: 3 arrives as "3" and is read, 2.5 arrives as
        // "2.5" and refuses the key.
        const std::optional<RedCellInterval> interval = RedCellInterval::FromTexts(name, value);
        if (!interval) {
            WarnKeyKept(key, "needs a difficulty name and a cell count, not '" + name + "': '" + value + "'");
            return std::nullopt;
        }
        // The set holds the difficulty itself, so one given by its name and again by its number is
        // caught as a repeat.
        if (!FirstTime(seen, interval->Difficulty(), key, name))
            return std::nullopt;
        intervals.push_back(*interval);
    }
    // The intervals keep the order of the pairs; nothing here asks for an entry for every
    // difficulty.
    return intervals;
}

std::optional<std::vector<CurrencyModData>> ReadCurrencyMods(const std::string& key, const TextPairs& pairs) {
    std::vector<CurrencyModData> mods;
    std::set<std::string> seen;
    for (const auto& [language, value] : pairs) {
        const std::optional<float> mod = NumberText::ParseFloat(value);
        // ParseFloat has already refused infinities and NaN, so a multiplier that passes is finite
        // and above 0. SavedSettings asks the same of the one in settings.dat.
        if (!mod || *mod <= 0) {
            WarnKeyKept(key, "needs a multiplier above 0 for '" + language + "', not '" + value + "'");
            return std::nullopt;
        }
        // Languages are compared letter for letter, so "ru" and "RU" count as two entries.
        if (!FirstTime(seen, language, key, language))
            return std::nullopt;
        mods.emplace_back(language, *mod);
    }
    return mods;
}

std::optional<std::map<std::string, int32_t>> ReadCurrencyPositions(const std::string& key, const TextPairs& pairs) {
    std::map<std::string, int32_t> positions;
    for (const auto& [language, value] : pairs) {
        const std::optional<int32_t> position = NumberText::ParseInt(value);
        // The same range as IsCurrencyPosition in SavedSettings.cpp; the two have to change
        // together, or a position accepted here would be replaced when it comes back from
        // settings.dat.
        if (!position || *position < 1 || *position > 3) {
            WarnKeyKept(key, "needs a currency position from 1 to 3 for '" + language + "', not '" + value + "'");
            return std::nullopt;
        }
        // The position is checked before the empty name is skipped, so a bad position refuses the
        // key even under an empty language.
        if (!language.empty() && !InsertNew(positions, language, *position, key, language))
            return std::nullopt;
    }
    return positions;
}

// colorTags and defaultFieldByLang: texts by name, pairs with an empty name (and for the colours
// an empty value) skipped.
std::optional<std::map<std::string, std::string>> ReadTexts(const std::string& key, const TextPairs& pairs,
                                                            bool skipEmptyValues) {
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : pairs) {
        // Skipped before the insert, so a skipped pair cannot count as a repeat of a later one
        // with the same name.
        if (name.empty() || (skipEmptyValues && value.empty()))
            continue;
        if (!InsertNew(texts, name, value, key, name))
            return std::nullopt;
    }
    return texts;
}

// How one key of the file is read, and how its built-in default comes back.
struct KeyReader {
    // Called by Walk only after the value has been searched for out-of-range numbers, so the
    // readers do not check for them.
    std::function<void(const std::string& key, const JsonValue& value, SettingsManager& settings)> read;
    // Empty for settings of the instance. Test it before a call, since calling an empty
    // std::function throws.
    std::function<void()> restore;
};

// Remembers the value the target has now, which is its built-in default while the key table is built.
template <typename T>
std::function<void()> Restorer(T& target) {
    // The target is held by reference and must outlive the key table, which the static constants
    // do. The default is a copy and is not changed by a restore, so it can be given back any
    // number of times.
    return [&target, builtIn = target] { target = builtIn; };
}

// Stores the number without a range check; limits between constants, such as a minimum below its
// maximum, are not enforced while reading.
KeyReader IntKey(int32_t& target) {
    return {[&target](const std::string&, const JsonValue& value, SettingsManager&) { target = TruncatedInt(value); },
            Restorer(target)};
}

KeyReader FloatKey(float& target) {
    return {[&target](const std::string&, const JsonValue& value, SettingsManager&) { target = value.asNumber(); },
            Restorer(target)};
}

// Only a text from the file is lowered; a restore gives back the built-in text exactly as it was.
KeyReader LowerCaseTextKey(std::string& target) {
    return {[&target](const std::string& key, const JsonValue& value, SettingsManager&) {
                if (!value.isString())
                    return WarnKeyKept(key, "needs a text");
                target = UnicodeText::ToLower(value.asString());
            },
            Restorer(target)};
}

// Keeps the letters' case, unlike LowerCaseTextKey.
KeyReader TextKey(std::string& target) {
    return {[&target](const std::string& key, const JsonValue& value, SettingsManager&) {
                if (!value.isString())
                    return WarnKeyKept(key, "needs a text");
                target = value.asString();
            },
            Restorer(target)};
}

KeyReader IntListKey(std::vector<int32_t>& target) {
    return {[&target](const std::string& key, const JsonValue& value, SettingsManager&) {
                if (!value.isArray())
                    return WarnKeyKept(key, "needs an array of numbers");
                // The list replaces the old one as a whole and is not appended to it, so an empty
                // array in the file empties the constant.
                std::vector<int32_t> list;
                for (const JsonValue& item : value.items())
                    list.push_back(TruncatedInt(item));
                target = std::move(list);
            },
            Restorer(target)};
}

// The parser returns nothing to refuse the key, after logging the reason itself, and the target is
// then left alone. An empty object is not a refusal: it parses to an empty container, which
// replaces the target.
template <typename T>
KeyReader StructuredKey(T& target, std::optional<T> (*parse)(const std::string&, const TextPairs&)) {
    return {[&target, parse](const std::string& key, const JsonValue& value, SettingsManager&) {
                if (!value.isObject())
                    return WarnKeyKept(key, "needs an object");
                if (std::optional<T> parsed = parse(key, PairsOf(value)))
                    target = std::move(*parsed);
            },
            Restorer(target)};
}

// Separate from StructuredKey because ReadTexts takes a third argument, which the plain function
// pointer there has no place for.
KeyReader TextsKey(std::map<std::string, std::string>& target, bool skipEmptyValues) {
    return {[&target, skipEmptyValues](const std::string& key, const JsonValue& value, SettingsManager&) {
                if (!value.isObject())
                    return WarnKeyKept(key, "needs an object");
                if (auto parsed = ReadTexts(key, PairsOf(value), skipEmptyValues))
                    target = std::move(*parsed);
            },
            Restorer(target)};
}

// The user settings the file may set belong to the instance, whose own initial values are their
// defaults.
KeyReader UserFloatKey(float SettingsManager::*member) {
    // Holds a pointer to the member, since no SettingsManager instance is at hand when the table
    // is built; the instance comes with the call.
    return {[member](const std::string&, const JsonValue& value, SettingsManager& settings) {
                settings.*member = value.asNumber();
            },
            {}};
}

}  // namespace

// Built when the program starts, before anything can change a constant, so that the restorers hold
// the built-in defaults.
class SettingsKeys {
public:
    // Hands out the one shared table by reference. It is const, so keys cannot be added while the
    // program runs.
    static const std::map<std::string, KeyReader, std::less<>>& All() { return keys; }

private:
    static std::map<std::string, KeyReader, std::less<>> Build();
    static const std::map<std::string, KeyReader, std::less<>> keys;
};

// Build copies the present value of the static constants, so they must already hold their defaults
// when this line runs. Built later, after a file was applied, the table would take that file's
// values for the defaults.
const std::map<std::string, KeyReader, std::less<>> SettingsKeys::keys = SettingsKeys::Build();

std::map<std::string, KeyReader, std::less<>> SettingsKeys::Build() {
    using S = SettingsManager;
    // The names are matched exactly, case and odd spellings included; renaming one turns it into
    // an unknown key for files that use it. A new static constant needs one of the key functions
    // with a restorer, while an instance setting takes an empty one. The text flag is true for
    // colorTags, whose empty values are skipped, and false for defaultFieldByLang, which keeps
    // them.
    return {
        {"minPlayers", IntKey(S::minPlayers)},
        {"maxPlayers", IntKey(S::maxPlayers)},
        {"dicesSides", IntKey(S::dicesSides)},
        {"dicesCacheSize", IntKey(S::dicesCacheSize)},
        {"autosaveCells", IntListKey(S::autosaveCells)},
        {"cellDelay", FloatKey(S::cellDelay)},
        {"dividendDay", IntKey(S::dividendDay)},
        {"RedCellInterval", StructuredKey(S::RedCellInterval, ReadRedCellIntervals)},
        {"timeFree", IntKey(S::timeFree)},
        {"timeMin", IntKey(S::timeMin)},
        {"moneyForWin", IntKey(S::moneyForWin)},
        {"totalMoneyForWin", IntKey(S::totalMoneyForWin)},
        {"assetsForWin", IntKey(S::assetsForWin)},
        {"ageForRetirement", IntKey(S::ageForRetirement)},
        {"maxCharacterAge", IntKey(S::maxCharacterAge)},
        {"AgeIntervals", StructuredKey(S::AgeIntervals, ReadAgeIntervals)},
        {"successCashflow", IntListKey(S::successCashflow)},
        {"successMoney", IntListKey(S::successMoney)},
        {"workUntilSuccessLevel", IntKey(S::workUntilSuccessLevel)},
        {"attempsBackToWork", IntKey(S::attempsBackToWork)},
        {"actionInterval", IntKey(S::actionInterval)},
        {"chanceWork", IntKey(S::chanceWork)},
        {"chanceUp", IntKey(S::chanceUp)},
        {"chanceDown", IntKey(S::chanceDown)},
        {"chanceFired", IntKey(S::chanceFired)},
        {"moodBase", IntKey(S::moodBase)},
        {"moodMonthlyStep", IntKey(S::moodMonthlyStep)},
        {"moodEducational", IntKey(S::moodEducational)},
        {"moodRealty", IntKey(S::moodRealty)},
        {"moodBusiness", IntKey(S::moodBusiness)},
        {"moodBusinessUpgrade", IntKey(S::moodBusinessUpgrade)},
        {"moodSale", IntKey(S::moodSale)},
        {"salePercentForMood", FloatKey(S::salePercentForMood)},
        {"moodFailure", IntKey(S::moodFailure)},
        {"moodBoostUp", IntKey(S::moodBoostUp)},
        {"moodBoostDown", IntKey(S::moodBoostDown)},
        {"moodResign", IntKey(S::moodResign)},
        {"moodFired", IntKey(S::moodFired)},
        {"moodTimeBonuses", StructuredKey(S::moodTimeBonuses, ReadMoodTimeBonuses)},
        {"basketDefaultPercent", FloatKey(S::basketDefaultPercent)},
        {"basketMinSize", IntKey(S::basketMinSize)},
        {"variableValueMin", IntKey(S::variableValueMin)},
        {"variableValueMax", IntKey(S::variableValueMax)},
        {"businessPlanVar", LowerCaseTextKey(S::businessPlanVar)},
        {"realtyCardID", LowerCaseTextKey(S::realtyCardID)},
        {"mutualFundCardID", LowerCaseTextKey(S::mutualFundCardID)},
        {"loanSumMin", IntKey(S::loanSumMin)},
        {"loanSumMax", IntKey(S::loanSumMax)},
        {"loanYearsMin", IntKey(S::loanYearsMin)},
        {"loanYearsMax", IntKey(S::loanYearsMax)},
        {"loanRoundFactor", FloatKey(S::loanRoundFactor)},
        {"loanPercent", FloatKey(S::loanPercent)},
        {"loanPercentCoeff", FloatKey(S::loanPercentCoeff)},
        {"depositShortPercent", FloatKey(S::depositShortPercent)},
        {"depositLongPercent", FloatKey(S::depositLongPercent)},
        {"depositPlayerMoneyCoef", FloatKey(S::depositPlayerMoneyCoef)},
        {"realtyRoundFactor", FloatKey(S::realtyRoundFactor)},
        {"marketOpportunityDefaultPtice", FloatKey(S::marketOpportunityDefaultPtice)},
        {"marketPriceOffsetBusiness", FloatKey(S::marketPriceOffsetBusiness)},
        {"marketPriceOffsetRealty", FloatKey(S::marketPriceOffsetRealty)},
        {"marketPriceOffsetOther", FloatKey(S::marketPriceOffsetOther)},
        {"blurOffsetMinMax", FloatKey(S::blurOffsetMinMax)},
        {"blurOffsetEmotional", FloatKey(S::blurOffsetEmotional)},
        {"blurOffsetRational", FloatKey(S::blurOffsetRational)},
        {"stockDefaultOffsetDown", FloatKey(S::stockDefaultOffsetDown)},
        {"stockDefaultOffsetUp", FloatKey(S::stockDefaultOffsetUp)},
        {"stockDefaultChance", FloatKey(S::stockDefaultChance)},
        {"stockRandomTrendFactorMin", FloatKey(S::stockRandomTrendFactorMin)},
        {"stockRandomTrendFactorMax", FloatKey(S::stockRandomTrendFactorMax)},
        {"stockDefaultSharpSmoothDeep", FloatKey(S::stockDefaultSharpSmoothDeep)},
        {"stockSharpSmoothDeepOffset", FloatKey(S::stockSharpSmoothDeepOffset)},
        {"stockDivUpTrendDuration", IntKey(S::stockDivUpTrendDuration)},
        {"stockDivUpTrendDelayMin", IntKey(S::stockDivUpTrendDelayMin)},
        {"stockDivUpTrendDelayMax", IntKey(S::stockDivUpTrendDelayMax)},
        {"shortPositionDuration", IntKey(S::shortPositionDuration)},
        {"stockMaxPrice", IntKey(S::stockMaxPrice)},
        {"cashflowEdge", IntKey(S::cashflowEdge)},
        {"moneyEdgeL", IntKey(S::moneyEdgeL)},
        {"moneyEdgeM", IntKey(S::moneyEdgeM)},
        {"moneyEdgeH", IntKey(S::moneyEdgeH)},
        {"timeEdgeL", IntKey(S::timeEdgeL)},
        {"timeEdgeM", IntKey(S::timeEdgeM)},
        {"timeEdgeH", IntKey(S::timeEdgeH)},
        {"fadeInOutSpeed", FloatKey(S::fadeInOutSpeed)},
        {"graphStepsX", IntKey(S::graphStepsX)},
        {"graphStepsY", IntKey(S::graphStepsY)},
        {"colorTags", TextsKey(S::colorTags, true)},
        {"DefaultCurrencyMods", StructuredKey(S::DefaultCurrencyMods, ReadCurrencyMods)},
        {"currencyPositionByLang", StructuredKey(S::currencyPositionByLang, ReadCurrencyPositions)},
        {"defaultFieldByLang", TextsKey(S::defaultFieldByLang, false)},
        {"minCurrencyModSliderValue", IntKey(S::minCurrencyModSliderValue)},
        {"supportEmail", TextKey(S::supportEmail)},
        {"maxCurrencyModSliderValue", IntKey(S::maxCurrencyModSliderValue)},
        {"soundVolume", UserFloatKey(&S::soundVolume)},
        {"envVolume", UserFloatKey(&S::envVolume)},
        {"musicVolume", UserFloatKey(&S::musicVolume)},
        {"autoBalance",
         {[](const std::string&, const JsonValue& value, S& settings) { settings.autoBalance = value.asBool(); }, {}}},
        // Truncated like an int key but kept as a float; creation replaces it in any case.
        {"currentCurrencyMod",
         {[](const std::string&, const JsonValue& value, S& settings) {
              // A value of 1.8 in the file is therefore stored as 1.0.
              settings.currentCurrencyMod = static_cast<float>(TruncatedInt(value));
          },
          {}}},
    };
}

// Keys missing from the text are not touched, and nothing is reset first. To apply a second text
// on top of the built-in constants and not of the first one's values, call RestoreBuiltInDefaults
// before it.
void SettingsFile::Apply(const std::string& text, SettingsManager& settings, const std::string& name) {
    const SourceText source = SourceText::WithoutComments(name, text);
    // Out-of-range numbers are kept in the parsed tree so that Walk can refuse the one key that
    // holds them; the rest of the file still applies.
    const JsonParseResult parsed = JsonReader::Parse(source, {.keepOutOfRangeNumbers = true});
    if (!parsed.ok()) {
        Debug::LogError(name + " does not parse: the built-in defaults are used");
        // Leaves before anything is written, so a text that does not parse changes no setting at
        // all.
        return;
    }
    if (!parsed.value->isObject()) {
        Debug::Log("settings.json: root data is not object");
        Debug::LogError(source.Where(parsed.value->offset()) +
                        ": the root is not an object: the built-in defaults are used");
        return;
    }
    Walk(*parsed.value, settings, source);
}

// Sets keys wherever they stand in the groups: {"loans": {"loanSumMin": 100}} has the same effect
// as loanSumMin at the root. If a key appears in two groups, the one walked later wins.
void SettingsFile::Walk(const JsonValue& object, SettingsManager& settings, const SourceText& source) {
    for (const auto& [memberName, value] : object.members()) {
        const std::string name(memberName);
        // Tested before the lookup, so an object named "comment" is skipped with all it contains.
        if (name == "comment")
            continue;
        const auto key = SettingsKeys::All().find(name);
        if (key == SettingsKeys::All().end()) {
            // A misspelt structured key is taken for a group too: its entries are then looked up
            // as keys, and the warnings name those entries and not the key itself.
            if (value.isObject())
                Walk(value, settings, source);
            else
                Debug::LogWarning("settings.json: unknown key '" + name + "'");
        } else if (const JsonValue* outOfRange = FirstOutOfRange(value)) {
            // Only this key is refused: read as anything else, it would silently become 0.
            Debug::LogError(source.Where(outOfRange->offset()) + ": settings.json: '" + name + "' holds " +
                            std::string(outOfRange->outOfRangeText()) + ", outside the range of a number; the key " +
                            (key->second.restore ? "takes its built-in default" : "keeps its value"));
            // A constant goes back to its default even if an earlier text had set it, whereas the
            // settings of the instance have no restorer and stay as they are.
            if (key->second.restore)
                key->second.restore();
        } else {
            key->second.read(name, value, settings);
        }
    }
}

// Resets the static constants only. The volumes, autoBalance and currentCurrencyMod belong to an
// instance and are passed over.
void SettingsFile::RestoreBuiltInDefaults() {
    for (const auto& [name, key] : SettingsKeys::All()) {
        if (key.restore)
            key.restore();
    }
}
