/*
 * Turns three packaged JSON resources into typed achievement records, keeping the order of the
 * files. Load fetches each text, strips its comments and hands it to the matching Parse function,
 * and these share the ParseList template, each adding a lambda for the keys of its own record
 * type. Problems are logged and end in an empty or shorter list instead of an error to the caller,
 * so one damaged resource leaves the other two usable.
 */
#include "achievements/AchievementLists.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/GameDifficulty.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"
#include "utils/JsonRecordReader.h"

#include <algorithm>
#include <functional>

namespace Achievements {

namespace {

// The character rule's key starts with a Cyrillic "с" (U+0441); the Latin spelling names nothing.
constexpr std::string_view kCharacterUidKey = "\xD1\x81haracterUid";

// Fills the part that the three record types share. Without the nested achievementId object the
// number stays 0 and the service id stays empty, and the manager refuses to unlock a record with
// an empty service id.
void ReadBase(const JsonRecordReader& reader, BaseAchievementData& record) {
    if (const JsonValue* id = reader.Typed("achievementId", JsonValue::Type::Object)) {
        const JsonRecordReader ids(*id, reader.where() + ".achievementId");
        ids.Read("internalId", record.achievementId.internalId);
        ids.Read("serviceId", record.achievementId.serviceId);
    }
    reader.Read("name", record.name);
    reader.Read("log", record.log);
}

// readRest runs after ReadBase, so it may rely on the identifiers being read already, as the win
// list does in its warning.
template <class Record>
std::vector<Record> ParseList(std::string_view json, std::string_view path, std::string_view rootKey,
                              const std::function<void(const JsonRecordReader&, Record&)>& readRest) {
    const JsonParseResult parsed = JsonReader::Parse(json);
    // A syntax error anywhere costs the whole list, including the records before it, because no
    // record is read until the full text has parsed.
    if (!parsed.ok()) {
        Debug::LogError(std::string(path) + ": " + parsed.error + "; no achievement of it is loaded");
        return {};
    }
    const JsonValue* list = parsed.value->find(rootKey);
    // An empty array passes this test and gives an empty list without a message; a missing key or
    // a value of another kind is logged.
    if (!list || !list->isArray()) {
        Debug::LogError(std::string(path) + ": no \"" + std::string(rootKey) +
                        "\" list; no achievement of it is loaded");
        return {};
    }
    std::vector<Record> records;
    for (const JsonValue& item : list->items()) {
        const std::string where = std::string(path) + " record " + std::to_string(records.size() + 1);
        if (!item.isObject()) {
            Debug::LogWarning(where + " is not an object and is skipped");
            continue;
        }
        const JsonRecordReader reader(item, where);
        Record record;
        ReadBase(reader, record);
        readRest(reader, record);
        records.push_back(std::move(record));
    }
    return records;
}

// For a missing resource the answer is an empty JSON object. It parses, so ParseList takes its
// ordinary path for an absent list, which adds a second log line and returns no records.
std::string LoadResource(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError(std::string(path) + " is missing; no achievement of it is loaded");
        return "{}";
    }
    return Helpers::RemoveComments(*text);
}

}  // namespace

// The spelling of logicType is not checked here. The manager compares it as exact text, so a value
// such as "one" is loaded but matches neither the "One" nor the "All" rule.
AchievementsData AchievementLists::ParseAchievements(std::string_view json) {
    return {ParseList<AchievementData>(json, kAchievementsPath, "achievements",
                                       [](const JsonRecordReader& reader, AchievementData& record) {
                                           reader.Read("logicType", record.logicType);
                                           reader.Read("gives", record.gives);
                                           reader.Read("count", record.count);
                                           reader.Read("need", record.need);
                                           reader.Read("condition", record.condition);
                                       })};
}

// A record may state several rules at once; CheckWin joins them with "or", so a single one that
// holds is enough to unlock it.
WinAchievementsData AchievementLists::ParseWinAchievements(std::string_view json) {
    return {ParseList<WinAchievementData>(
        json, kWinAchievementsPath, "winAchievements", [](const JsonRecordReader& reader, WinAchievementData& record) {
            reader.Read("characterAgeMin", record.characterAgeMin);
            reader.Read("characterAgeMax", record.characterAgeMax);
            reader.Read("gameDuration", record.gameDuration);
            reader.Read("players", record.players);
            reader.Read("allDreams", record.allDreams);
            reader.Read("dreamId", record.dreamId);
            reader.Read("allGameDifficulty", record.allGameDifficulty);
            reader.Read("gameDifficulty", record.gameDifficulty);
            reader.Read("allCharacters", record.allCharacters);
            reader.Read(kCharacterUidKey, record.characterUid);
            reader.Read("isAnEmployee", record.isAnEmployee);
            reader.Read("isWorkaholic", record.isWorkaholic);
            reader.Read("isNotInvested", record.isNotInvested);
            reader.Read("isInvestedInBusiness", record.isInvestedInBusiness);
            reader.Read("isInvestedInRealEstate", record.isInvestedInRealEstate);
            reader.Read("isInvestedInStocks", record.isInvestedInStocks);
            // An empty text means that the record has no difficulty rule and is passed over in
            // silence. A text that names no difficulty is reported, yet the record stays in the
            // list because its other rules can still hold.
            if (!record.gameDifficulty.empty() && !GameDifficultyFromText(record.gameDifficulty))
                Debug::LogWarning(std::string(kWinAchievementsPath) + ": \"" + record.gameDifficulty +
                                  "\" names no difficulty; that rule of record " +
                                  std::to_string(record.achievementId.internalId) + " never holds");
        })};
}

// The gives list matters to records of type "ByGives"; the manager matches the other special
// records by their type alone.
SpecialAchievementsData AchievementLists::ParseSpecialAchievements(std::string_view json) {
    return {ParseList<SpecialAchievementData>(json, kSpecialAchievementsPath, "specialAchievements",
                                              [](const JsonRecordReader& reader, SpecialAchievementData& record) {
                                                  reader.Read("type", record.type);
                                                  reader.Read("gives", record.gives);
                                              })};
}

AchievementLists AchievementLists::Load() {
    AchievementLists lists;
    lists.achievements = ParseAchievements(LoadResource(kAchievementsPath));
    lists.winAchievements = ParseWinAchievements(LoadResource(kWinAchievementsPath));
    lists.specialAchievements = ParseSpecialAchievements(LoadResource(kSpecialAchievementsPath));
    return lists;
}

}  // namespace Achievements
