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

// The first items of a start list, while the character holds fewer than kMaxStartEntries of the
// list's entries (entries counts them); the rest are skipped with a warning.
template <typename Items, typename Entries, typename Add>
void ReadStartItems(const Items& items, const CharacterCard& character, std::string_view file, const char* what,
                    Entries entries, Add add) {
    std::size_t read = 0;
    for (const auto& item : items) {
        if (entries(character) >= CharacterFileParser::kMaxStartEntries)
            break;
        add(item);
        ++read;
    }
    if (read < items.size())
        Debug::LogWarning(std::string(file) + ": " + Owner(character) + " lists " + std::to_string(items.size()) + " " +
                          what + "; " + std::to_string(CharacterFileParser::kMaxStartEntries) + " are kept, the last " +
                          std::to_string(items.size() - read) + " items are skipped");
}

void ReadCards(const JsonValue& value, CharacterCard& character, std::string_view file) {
    if (!value.isArray()) {
        Debug::Log("JSON: startCards is not array");
        return;
    }
    auto entries = [](const CharacterCard& c) { return c.cardIDs.size(); };
    ReadStartItems(value.items(), character, file, "start cards", entries, [&character](const JsonValue& id) {
        if (id.isString())
            character.cardIDs.push_back(UnicodeText::ToLower(id.asString()));
        else
            Debug::LogWarning(Owner(character) + ": start card " + JsonText(id) + " is not a card id and is skipped");
    });
}

void AddVariableOf(CharacterCard& character, const JsonValue& item) {
    AddVariable(character, item.isString() ? std::string(item.asString()) : JsonText(item));
}

void ReadVariables(const JsonValue& value, CharacterCard& character, std::string_view file) {
    auto entries = [](const CharacterCard& c) { return c.variables.size(); };
    if (value.isArray()) {
        ReadStartItems(value.items(), character, file, "start variables", entries,
                       [&character](const JsonValue& item) { AddVariableOf(character, item); });
    } else if (value.isObject()) {
        ReadStartItems(value.members(), character, file, "start variables", entries,
                       [&character](const JsonValue::Member& member) { AddVariableOf(character, member.second); });
    } else {
        Debug::Log("JSON: startCards is not object");
    }
}

uint32_t UnsignedOf(float number) {
    const int64_t truncated = SafeConvert::ToInt64(number);
    return static_cast<uint32_t>(std::clamp<int64_t>(truncated, 0, std::numeric_limits<uint32_t>::max()));
}

void ReadMember(const JsonFields& fields, const std::string& key, const JsonValue& value, CharacterCard& character,
                int32_t boardCellCount, std::string_view file) {
    if (key == "title") {
        character.SetTitleDict(CardFileParser::ParseMultiLanguageProperty(value, fields.ownerName()));
    } else if (key == "description") {
        character.SetDescriptionDict(CardFileParser::ParseMultiLanguageProperty(value, fields.ownerName()));
    } else if (key == "UID") {
        character.UID = UnsignedOf(fields.numberOf(value, key));
    } else if (key == "avatar") {
        character.avatarName = fields.textOf(value, key);
        if (!CharacterAvatars::IsKnown(character.avatarName)) {
            Debug::LogWarning(fields.owner() + ": avatar '" + character.avatarName + "' is not one of the avatars, " +
                              CharacterAvatars::kDefault + " is used");
            character.avatarName = CharacterAvatars::kDefault;
        }
    } else if (key == "money") {
        // A character file's money is a 32-bit amount, widened to the player's 64-bit cash.
        character.money = SafeConvert::ToInt32(fields.numberOf(value, key));
    } else if (key == "cell") {
        const float cell = std::clamp(fields.numberOf(value, key), 0.0f, static_cast<float>(boardCellCount));
        character.cellNumber = SafeConvert::ToInt32(cell);
    } else if (key == "age") {
        character.age = fields.integerOf(value, key);
    } else if (key == "dream") {
        character.dreamID = UnicodeText::ToLower(fields.textOf(value, key));
    } else if (key == "gameDifficulty") {
        const std::string name(fields.textOf(value, key));
        const auto difficulty = GameDifficultyFromText(name);
        if (!difficulty)
            fields.fail(key, "names no difficulty: " + name, &value);
        character.Difficulty = *difficulty;
    } else if (key == "customCharacter") {
        character.IsCustom = fields.flagOf(value, key);
    } else if (key == "isTutorialCharacter") {
        character.IsTutorialCharacter = fields.flagOf(value, key);
    } else if (key == "cards") {
        ReadCards(value, character, file);
    } else if (key == "vars") {
        ReadVariables(value, character, file);
    }
}

}  // namespace

CharacterCard CharacterFileParser::ParseCharacter(const JsonValue& character, int32_t boardCellCount,
                                                  std::string_view file) {
    CharacterCard result;
    for (const auto& [key, value] : character.members()) {
        // The owner is named by the UID read so far, for the messages of later members.
        const JsonFields fields(character, [&result] { return Owner(result); });
        ReadMember(fields, std::string(key), value, result, boardCellCount, file);
    }
    return result;
}
