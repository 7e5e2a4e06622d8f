/*
 * Reads the character editor's rules from a JSON resource and answers look-ups on them.
 * LoadForEditor calls Load, which fetches the text, strips its comments and passes it to Parse;
 * the signs of the point values are then turned once by NormaliseSigns. Load and Parse on their
 * own give the signs as written in the resource, so callers must know which kind of record they
 * hold. A missing or unreadable resource gives no rules at all instead of default ones.
 */
#include "editor/CharacterEditorSettings.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"
#include "utils/JsonRecordReader.h"

namespace {

// Each record of a list member; items that are no objects are skipped with a warning.
template <class Record, class ReadRecord>
std::vector<Record> ReadList(const JsonRecordReader& reader, std::string_view key, ReadRecord readRecord) {
    // Stays empty when the reader finds no array under the key, so callers need no separate check.
    std::vector<Record> records;
    const JsonValue* list = reader.Typed(key, JsonValue::Type::Array);
    if (!list)
        return records;
    for (const JsonValue& item : list->items()) {
        const std::string where = reader.where() + "." + std::string(key) + "[" + std::to_string(records.size()) + "]";
        if (!item.isObject()) {
            Debug::LogWarning(where + " is not an object and is skipped");
            continue;
        }
        // A fresh record for each item, so nothing carries over from the one before.
        Record record;
        readRecord(JsonRecordReader(item, where), record);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

// Bands include min and exclude max, and the first match wins. With bands 0 to 1000 at step 100
// and 1000 to 5000 at step 500, 999 gives 100 and 1000 gives 500. Money outside every band takes
// the last band's step, so 7000 also gives 500; with no bands the result is 0, which a caller must
// not divide by.
int32_t CharacterEditorSettings::GetCashStep(int64_t money) const {
    for (const CashPointsData& band : cashSettings)
        if (band.min <= money && money < band.max)
            return band.step;
    return cashSettings.empty() ? 0 : cashSettings.back().step;
}

// Counts other than 1 to 3, including 0 and negative ones, cost nothing. The sign of the result
// depends on whether NormaliseSigns has run.
int32_t CharacterEditorSettings::ChildrenPoints(int32_t count) const {
    switch (count) {
        case 1:
            return childrenOnePoints;
        case 2:
            return childrenTwoPoints;
        case 3:
            return childrenThreePoints;
        default:
            return 0;
    }
}

int32_t CharacterEditorSettings::ChildrenTime(int32_t count) const {
    switch (count) {
        case 1:
            return childrenOneTime;
        case 2:
            return childrenTwoTime;
        case 3:
            return childrenThreeTime;
        default:
            return 0;
    }
}

// Returns a reference into these rules, valid only as long as they live. The static empty string
// gives the other counts something lasting to refer to.
const std::string& CharacterEditorSettings::ChildrenCardId(int32_t count) const {
    static const std::string none;
    switch (count) {
        case 1:
            return childrenOneCardId;
        case 2:
            return childrenTwoCardId;
        case 3:
            return childrenThreeCardId;
        default:
            return none;
    }
}

// Turns the sign of the listed values and of both kinds of band: 5 becomes -5 and -3 becomes 3.
// The flag makes a second call harmless, since turning twice would bring the old signs back. The
// children's times are not touched.
void CharacterEditorSettings::NormaliseSigns() {
    if (signsNormalised)
        return;
    signsNormalised = true;
    // Works through pointers so that the members themselves change and not copies. A plain minus
    // would overflow on -2147483648.
    for (int32_t* value : {&familyPoints, &childrenOnePoints, &childrenTwoPoints, &childrenThreePoints,
                           &guardianshipPoints, &difficulty_Easy, &difficulty_Medium, &difficulty_High})
        *value = Helpers::SafeIntMultiply(*value, -1);
    for (CashPointsData& band : cashSettings)
        band.points = Helpers::SafeIntMultiply(band.points, -1);
    for (AgeIntervalPointsData& band : ageIntervals)
        band.points = Helpers::SafeIntMultiply(band.points, -1);
}

// Reads the resource anew on each call and passes a failed load on as none.
std::optional<CharacterEditorSettings> CharacterEditorSettings::LoadForEditor() {
    std::optional<CharacterEditorSettings> rules = Load();
    if (rules)
        rules->NormaliseSigns();
    return rules;
}

std::optional<CharacterEditorSettings> CharacterEditorSettings::Load() {
    const std::optional<std::string> text = Resources::LoadText(kResourcePath);
    if (!text) {
        Debug::LogError(std::string(kResourcePath) + " is missing; the character editor has no rules");
        return std::nullopt;
    }
    // Standard JSON has no comments, so they must be gone before the parser sees the text.
    return Parse(Helpers::RemoveComments(*text), std::string(kResourcePath));
}

// Fails only when the text does not parse or its root is not an object. The results of the single
// reads below are not checked, so an incomplete record is still returned. The where text names the
// source in messages.
std::optional<CharacterEditorSettings> CharacterEditorSettings::Parse(std::string_view json, const std::string& where) {
    const JsonParseResult parsed = JsonReader::Parse(json);
    // The parse result has to be checked first, because value is dereferenced right after.
    if (!parsed.ok() || !parsed.value->isObject()) {
        Debug::LogError(where + ": " + (parsed.ok() ? std::string("not a JSON object") : parsed.error) +
                        "; the character editor has no rules");
        return std::nullopt;
    }
    const JsonRecordReader reader(*parsed.value, where);
    CharacterEditorSettings rules;
    reader.Read("defaultCash", rules.defaultCash);
    // The bands keep the order of the array, and that order matters: GetCashStep takes the first
    // match and falls back on the last band.
    rules.cashSettings =
        ReadList<CashPointsData>(reader, "cashSettings", [](const JsonRecordReader& band, CashPointsData& record) {
            band.Read("min", record.min);
            band.Read("max", record.max);
            band.Read("step", record.step);
            band.Read("points", record.points);
        });
    reader.Read("difficulty_Easy", rules.difficulty_Easy);
    reader.Read("difficulty_Medium", rules.difficulty_Medium);
    reader.Read("difficulty_High", rules.difficulty_High);
    reader.Read("difficulty_Special", rules.difficulty_Special);
    reader.Read("difficulty_HardCore", rules.difficulty_HardCore);
    reader.Read("familyCardId", rules.familyCardId);
    reader.Read("familyPoints", rules.familyPoints);
    reader.Read("guardianshipCardId", rules.guardianshipCardId);
    reader.Read("guardianshipPoints", rules.guardianshipPoints);
    reader.Read("childrenOneCardId", rules.childrenOneCardId);
    reader.Read("childrenOnePoints", rules.childrenOnePoints);
    reader.Read("childrenOneTime", rules.childrenOneTime);
    reader.Read("childrenTwoCardId", rules.childrenTwoCardId);
    reader.Read("childrenTwoPoints", rules.childrenTwoPoints);
    reader.Read("childrenTwoTime", rules.childrenTwoTime);
    reader.Read("childrenThreeCardId", rules.childrenThreeCardId);
    reader.Read("childrenThreePoints", rules.childrenThreePoints);
    reader.Read("childrenThreeTime", rules.childrenThreeTime);
    reader.Read("defaultAge", rules.defaultAge);
    // The points are kept as written here; NormaliseSigns turns them later.
    rules.ageIntervals = ReadList<AgeIntervalPointsData>(
        reader, "ageIntervals", [](const JsonRecordReader& band, AgeIntervalPointsData& record) {
            band.Read("min", record.min);
            band.Read("max", record.max);
            band.Read("points", record.points);
        });
    reader.Read("noWorkCardId", rules.noWorkCardId);
    reader.Read("defaultEducation", rules.defaultEducation);
    reader.Read("economicGive", rules.economicGive);
    reader.Read("technicalGive", rules.technicalGive);
    reader.Read("humanitarianGive", rules.humanitarianGive);
    reader.Read("managerialGive", rules.managerialGive);
    reader.Read("marketingGive", rules.marketingGive);
    reader.Read("mbaGive", rules.mbaGive);
    reader.Read("hiddenCards", rules.hiddenCards);
    // The picker looks a group's name up as a text key, so it is not display text. The order
    // counts as well: a card listed in two groups goes to the later one.
    rules.defaultCards = ReadList<DefaultCardsGroup>(reader, "defaultCards",
                                                     [](const JsonRecordReader& group, DefaultCardsGroup& record) {
                                                         group.Read("name", record.name);
                                                         group.Read("cards", record.cards);
                                                     });
    reader.Read("defaultWorkshopCards", rules.defaultWorkshopCards);
    return rules;
}
