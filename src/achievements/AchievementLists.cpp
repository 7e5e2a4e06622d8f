#include "achievements/AchievementLists.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/GameDifficulty.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"
#include "utils/SafeConvert.h"

#include <algorithm>
#include <functional>

namespace Achievements {

namespace {

// The character rule's key starts with a Cyrillic "с" (U+0441); the Latin spelling names nothing.
constexpr std::string_view kCharacterUidKey = "\xD1\x81haracterUid";

// Reads the members of one record by name: a key naming no member is ignored, a missing one keeps
// the default, one of the wrong kind keeps the default with a warning naming the file and record.
class RecordReader {
public:
    RecordReader(const JsonValue& object, std::string where) : object_(object), where_(std::move(where)) {}

    void Read(std::string_view key, std::string& target) const {
        if (const JsonValue* value = Typed(key, JsonValue::Type::String))
            target = value->asString();
    }
    void Read(std::string_view key, int32_t& target) const {
        if (const JsonValue* value = Typed(key, JsonValue::Type::Number))
            target = SafeConvert::ToInt32(value->asNumber());
    }
    void Read(std::string_view key, uint32_t& target) const {
        if (const JsonValue* value = Typed(key, JsonValue::Type::Number))
            target = static_cast<uint32_t>(std::clamp<int64_t>(SafeConvert::ToInt64(value->asNumber()), 0, UINT32_MAX));
    }
    void Read(std::string_view key, bool& target) const {
        if (const JsonValue* value = Typed(key, JsonValue::Type::Bool))
            target = value->asBool();
    }
    void Read(std::string_view key, std::vector<std::string>& target) const {
        const JsonValue* value = Typed(key, JsonValue::Type::Array);
        if (!value)
            return;
        target.clear();
        for (const JsonValue& item : value->items()) {
            if (item.isString())
                target.push_back(item.asString());
            else
                Debug::LogWarning(where_ + ": an item of \"" + std::string(key) + "\" is not a text and is skipped");
        }
    }
    void ReadBase(BaseAchievementData& record) const {
        if (const JsonValue* id = Typed("achievementId", JsonValue::Type::Object)) {
            const RecordReader ids(*id, where_ + ".achievementId");
            ids.Read("internalId", record.achievementId.internalId);
            ids.Read("serviceId", record.achievementId.serviceId);
        }
        Read("name", record.name);
        Read("log", record.log);
    }

private:
    const JsonValue* Typed(std::string_view key, JsonValue::Type type) const {
        const JsonValue* value = object_.find(key);
        if (!value)
            return nullptr;
        if (value->type() != type) {
            Debug::LogWarning(where_ + ": \"" + std::string(key) + "\" has a value of the wrong kind; its default is kept");
            return nullptr;
        }
        return value;
    }

    const JsonValue& object_;
    std::string where_;
};

template <class Record>
std::vector<Record> ParseList(std::string_view json, std::string_view path, std::string_view rootKey,
                              const std::function<void(const RecordReader&, Record&)>& readRest) {
    const JsonParseResult parsed = JsonReader::Parse(json);
    if (!parsed.ok()) {
        Debug::LogError(std::string(path) + ": " + parsed.error + "; no achievement of it is loaded");
        return {};
    }
    const JsonValue* list = parsed.value->find(rootKey);
    if (!list || !list->isArray()) {
        Debug::LogError(std::string(path) + ": no \"" + std::string(rootKey) + "\" list; no achievement of it is loaded");
        return {};
    }
    std::vector<Record> records;
    for (const JsonValue& item : list->items()) {
        const std::string where = std::string(path) + " record " + std::to_string(records.size() + 1);
        if (!item.isObject()) {
            Debug::LogWarning(where + " is not an object and is skipped");
            continue;
        }
        const RecordReader reader(item, where);
        Record record;
        reader.ReadBase(record);
        readRest(reader, record);
        records.push_back(std::move(record));
    }
    return records;
}

std::string LoadResource(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError(std::string(path) + " is missing; no achievement of it is loaded");
        return "{}";
    }
    return Helpers::RemoveComments(*text);
}

}  // namespace

std::vector<AchievementData> AchievementLists::ParseAchievements(std::string_view json) {
    return ParseList<AchievementData>(json, kAchievementsPath, "achievements", [](const RecordReader& reader, AchievementData& record) {
        reader.Read("logicType", record.logicType);
        reader.Read("gives", record.gives);
        reader.Read("count", record.count);
        reader.Read("need", record.need);
        reader.Read("condition", record.condition);
    });
}

std::vector<WinAchievementData> AchievementLists::ParseWinAchievements(std::string_view json) {
    return ParseList<WinAchievementData>(json, kWinAchievementsPath, "winAchievements", [](const RecordReader& reader, WinAchievementData& record) {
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
        if (!record.gameDifficulty.empty() && !GameDifficultyFromText(record.gameDifficulty))
            Debug::LogWarning(std::string(kWinAchievementsPath) + ": \"" + record.gameDifficulty +
                              "\" names no difficulty; that rule of record " + std::to_string(record.achievementId.internalId) +
                              " never holds");
    });
}

std::vector<SpecialAchievementData> AchievementLists::ParseSpecialAchievements(std::string_view json) {
    return ParseList<SpecialAchievementData>(json, kSpecialAchievementsPath, "specialAchievements",
                                             [](const RecordReader& reader, SpecialAchievementData& record) {
                                                 reader.Read("type", record.type);
                                                 reader.Read("gives", record.gives);
                                             });
}

AchievementLists AchievementLists::Load() {
    AchievementLists lists;
    lists.achievements = ParseAchievements(LoadResource(kAchievementsPath));
    lists.winAchievements = ParseWinAchievements(LoadResource(kWinAchievementsPath));
    lists.specialAchievements = ParseSpecialAchievements(LoadResource(kSpecialAchievementsPath));
    return lists;
}

}  // namespace Achievements
