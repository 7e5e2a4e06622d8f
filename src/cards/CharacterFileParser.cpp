#include "cards/CharacterFileParser.h"

#include "cards/CardFileParser.h"
#include "cards/CharacterAvatars.h"
#include "cards/JsonFields.h"
#include "engine/Debug.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"
#include "utils/UnicodeText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

std::string Owner(const CharacterCard& character) {
    return "character " + std::to_string(character.UID);
}

// "name" adds the variable with 0; "name.value" with the integer value (up to a second ".").
void AddVariable(CharacterCard& character, const std::string& item) {
    const std::string text = UnicodeText::ToLower(item);
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        character.variables.insert_or_assign(text, 0);
        return;
    }
    const std::size_t valueEnd = text.find('.', dot + 1);
    const std::string valueText =
        text.substr(dot + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - dot - 1);
    int32_t value = 0;
    const char* end = valueText.data() + valueText.size();
    auto [last, error] = std::from_chars(valueText.data(), end, value);
    if (valueText.empty() || error != std::errc() || last != end) {
        Debug::LogWarning(Owner(character) + ": start variable '" + item + "' has no integer value and is skipped");
        return;
    }
    character.variables.insert_or_assign(text.substr(0, dot), value);
}

void ReadCards(const JsonValue& value, CharacterCard& character) {
    if (!value.isArray()) {
        Debug::Log("JSON: startCards is not array");
        return;
    }
    for (const JsonValue& id : value.items()) {
        if (id.isString())
            character.cardIDs.push_back(UnicodeText::ToLower(id.asString()));
        else
            Debug::LogWarning(Owner(character) + ": start card " + JsonText(id) + " is not a card id and is skipped");
    }
}

void ReadVariables(const JsonValue& value, CharacterCard& character) {
    if (value.isArray()) {
        for (const JsonValue& item : value.items())
            AddVariable(character, item.isString() ? std::string(item.asString()) : JsonText(item));
    } else if (value.isObject()) {
        for (const auto& [key, item] : value.members())
            AddVariable(character, item.isString() ? std::string(item.asString()) : JsonText(item));
    } else {
        Debug::Log("JSON: startCards is not object");
    }
}

uint32_t UnsignedOf(float number) {
    const int64_t truncated = SafeConvert::ToInt64(number);
    return static_cast<uint32_t>(std::clamp<int64_t>(truncated, 0, std::numeric_limits<uint32_t>::max()));
}

// What a character file's key sets, read from its value. The keys this table names are every key
// a character object knows.
struct MemberReader {
    std::string_view key;
    void (*read)(const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character,
                 int32_t boardCellCount);
};

constexpr std::array kMemberReaders = {
    MemberReader{
        "title",
        [](const JsonFields& fields, std::string_view, const JsonValue& value, CharacterCard& character, int32_t) {
            character.SetTitleDict(CardFileParser::ParseMultiLanguageProperty(value, fields.ownerName()));
        }},
    MemberReader{
        "description",
        [](const JsonFields& fields, std::string_view, const JsonValue& value, CharacterCard& character, int32_t) {
            character.SetDescriptionDict(CardFileParser::ParseMultiLanguageProperty(value, fields.ownerName()));
        }},
    MemberReader{"UID",
                 [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character,
                    int32_t) { character.UID = UnsignedOf(fields.numberOf(value, key)); }},
    MemberReader{
        "avatar",
        [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character, int32_t) {
            character.avatarName = fields.textOf(value, key);
            if (!CharacterAvatars::IsKnown(character.avatarName)) {
                Debug::LogWarning(fields.owner() + ": avatar '" + character.avatarName +
                                  "' is not one of the avatars, " + CharacterAvatars::kDefault + " is used");
                character.avatarName = CharacterAvatars::kDefault;
            }
        }},
    // A character file's money is a 32-bit amount, widened to the player's 64-bit cash.
    MemberReader{"money",
                 [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character,
                    int32_t) { character.money = SafeConvert::ToInt32(fields.numberOf(value, key)); }},
    MemberReader{"cell",
                 [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character,
                    int32_t boardCellCount) {
                     const float cell =
                         std::clamp(fields.numberOf(value, key), 0.0f, static_cast<float>(boardCellCount));
                     character.cellNumber = SafeConvert::ToInt32(cell);
                 }},
    MemberReader{"age", [](const JsonFields& fields, std::string_view key, const JsonValue& value,
                           CharacterCard& character, int32_t) { character.age = fields.integerOf(value, key); }},
    MemberReader{"dream",
                 [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character,
                    int32_t) { character.dreamID = UnicodeText::ToLower(fields.textOf(value, key)); }},
    MemberReader{
        "gameDifficulty",
        [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character, int32_t) {
            const std::string name(fields.textOf(value, key));
            const auto difficulty = GameDifficultyFromText(name);
            if (!difficulty)
                fields.fail(key, "names no difficulty: " + name, &value);
            character.Difficulty = *difficulty;
        }},
    MemberReader{"customCharacter",
                 [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character,
                    int32_t) { character.IsCustom = fields.flagOf(value, key); }},
    MemberReader{"isTutorialCharacter",
                 [](const JsonFields& fields, std::string_view key, const JsonValue& value, CharacterCard& character,
                    int32_t) { character.IsTutorialCharacter = fields.flagOf(value, key); }},
    MemberReader{"cards", [](const JsonFields&, std::string_view, const JsonValue& value, CharacterCard& character,
                             int32_t) { ReadCards(value, character); }},
    MemberReader{"vars", [](const JsonFields&, std::string_view, const JsonValue& value, CharacterCard& character,
                            int32_t) { ReadVariables(value, character); }},
};

constexpr std::array<std::string_view, kMemberReaders.size()> KnownKeys() {
    std::array<std::string_view, kMemberReaders.size()> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = kMemberReaders[i].key;
    return keys;
}

constexpr std::array kKnownKeys = KnownKeys();

}  // namespace

CharacterCard CharacterFileParser::ParseCharacter(const JsonValue& character, int32_t boardCellCount,
                                                  UnknownKeys& unknown) {
    CharacterCard result;
    // The owner is named by the UID read so far, for the messages of later members.
    const JsonFields fields(character, [&result] { return Owner(result); });
    // The members in order, so that of a key given twice the last one read stands.
    for (const auto& [key, value] : character.members()) {
        const auto reader = std::find_if(kMemberReaders.begin(), kMemberReaders.end(),
                                         [key = key](const MemberReader& member) { return member.key == key; });
        if (reader != kMemberReaders.end())
            reader->read(fields, key, value, result, boardCellCount);
        else
            UnknownKey::NoteIfUnknown(unknown, key, kKnownKeys, fields.ownerName());
    }
    return result;
}
