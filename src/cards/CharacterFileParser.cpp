/*
 * Turns one character object of a character file into a CharacterCard. ParseCharacter takes the
 * members in file order and looks each key up in a table of readers; the reader found converts the
 * value and stores it in the card, while a key without one is noted as unknown. Numbers out of
 * range are clamped, an unknown avatar is replaced and unusable list items are skipped, but an
 * unknown difficulty fails the reading. Start cards and variables share one routine that limits
 * their number.
 */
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
    // Lowercased before splitting, so names differing only in case are one variable, and the last
    // value given to it stands.
    const std::string text = UnicodeText::ToLower(item);
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        character.variables.insert_or_assign(text, 0);
        return;
    }
    // For "Luck.5.9" the value runs from after the first dot to the second, giving "luck" the
    // value 5; "Luck.5" has no second dot and is read to its end.
    const std::size_t valueEnd = text.find('.', dot + 1);
    const std::string valueText =
        text.substr(dot + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - dot - 1);
    int32_t value = 0;
    const char* end = valueText.data() + valueText.size();
    auto [last, error] = std::from_chars(valueText.data(), end, value);
    // The whole value must be a number that fits 32 bits: "luck.", "luck.5a" and "luck.3000000000"
    // are all skipped.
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
        // Counts what the character holds, not the items read, so a skipped card id or a repeated
        // variable uses up no place. The add function must therefore store into this same
        // character, or the limit never takes effect.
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
    // Ids are appended and repeats kept, so a second "cards" member adds to the first within the
    // same limit.
    ReadStartItems(value.items(), character, file, "start cards", entries, [&character](const JsonValue& id) {
        if (id.isString())
            character.cardIDs.push_back(UnicodeText::ToLower(id.asString()));
        else
            Debug::LogWarning(Owner(character) + ": start card " + JsonText(id) + " is not a card id and is skipped");
    });
}

// An item that is not a string is read from its JSON text, by the same rules.
void AddVariableOf(CharacterCard& character, const JsonValue& item) {
    AddVariable(character, item.isString() ? std::string(item.asString()) : JsonText(item));
}

// Takes the items of an array or the member values of an object; an object's own keys are not
// used, so the variable's name must be in the value.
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

// Goes through 64 bits because the upper half of the unsigned range does not fit a signed 32-bit
// number. -5 becomes 0 and 5000000000 becomes 4294967295.
uint32_t UnsignedOf(float number) {
    const int64_t truncated = SafeConvert::ToInt64(number);
    return static_cast<uint32_t>(std::clamp<int64_t>(truncated, 0, std::numeric_limits<uint32_t>::max()));
}

// A member of a character object being read, with what its reading needs.
struct Member {
    // The references point at ParseCharacter's own objects and hold only during one reader call; a
    // reader must not keep them.
    const JsonFields& fields;
    std::string_view key;
    const JsonValue& value;
    CharacterCard& character;
    int32_t boardCellCount;
    std::string_view file;
};

// What each key of a character object sets, read from its value. The keys this table names are
// every key a character object knows.
struct MemberReader {
    std::string_view key;
    // A plain function pointer, so the readers are lambdas without captures and get everything
    // they need through Member.
    void (*read)(const Member& member);
};

// The order of the entries does not matter, since the file's order decides when each reader runs.
// A new key needs only a new entry here.
constexpr std::array kMemberReaders = {
    MemberReader{"title",
                 [](const Member& m) {
                     m.character.SetTitleDict(
                         CardFileParser::ParseMultiLanguageProperty(m.value, m.fields.ownerName()));
                 }},
    MemberReader{"description",
                 [](const Member& m) {
                     m.character.SetDescriptionDict(
                         CardFileParser::ParseMultiLanguageProperty(m.value, m.fields.ownerName()));
                 }},
    MemberReader{"UID", [](const Member& m) { m.character.UID = UnsignedOf(m.fields.numberOf(m.value, m.key)); }},
    MemberReader{"avatar",
                 [](const Member& m) {
                     m.character.avatarName = m.fields.textOf(m.value, m.key);
                     if (!CharacterAvatars::IsKnown(m.character.avatarName)) {
                         // Logged before the name is overwritten, so that the warning shows the
                         // rejected one.
                         Debug::LogWarning(m.fields.owner() + ": avatar '" + m.character.avatarName +
                                           "' is not one of the avatars, " + CharacterAvatars::kDefault + " is used");
                         m.character.avatarName = CharacterAvatars::kDefault;
                     }
                 }},
    // A character file's money is a 32-bit amount, widened to the player's 64-bit cash.
    MemberReader{"money",
                 [](const Member& m) { m.character.money = SafeConvert::ToInt32(m.fields.numberOf(m.value, m.key)); }},
    MemberReader{"cell",
                 [](const Member& m) {
                     // The upper bound is the cell count itself, not the last cell, because that
                     // value asks for a random start: on a board of 40 cells, 45 becomes 40 and -3
                     // becomes 0. The cell count must not be negative, as clamp needs ordered
                     // bounds.
                     const float cell =
                         std::clamp(m.fields.numberOf(m.value, m.key), 0.0f, static_cast<float>(m.boardCellCount));
                     m.character.cellNumber = SafeConvert::ToInt32(cell);
                 }},
    MemberReader{"age", [](const Member& m) { m.character.age = m.fields.integerOf(m.value, m.key); }},
    MemberReader{"dream",
                 [](const Member& m) { m.character.dreamID = UnicodeText::ToLower(m.fields.textOf(m.value, m.key)); }},
    MemberReader{"gameDifficulty",
                 [](const Member& m) {
                     const std::string name(m.fields.textOf(m.value, m.key));
                     const auto difficulty = GameDifficultyFromText(name);
                     if (!difficulty)
                         m.fields.fail(m.key, "names no difficulty: " + name, &m.value);
                     // Relies on fail not returning, since an empty difficulty must not be
                     // dereferenced.
                     m.character.Difficulty = *difficulty;
                 }},
    MemberReader{"customCharacter", [](const Member& m) { m.character.IsCustom = m.fields.flagOf(m.value, m.key); }},
    MemberReader{"isTutorialCharacter",
                 [](const Member& m) { m.character.IsTutorialCharacter = m.fields.flagOf(m.value, m.key); }},
    MemberReader{"cards", [](const Member& m) { ReadCards(m.value, m.character, m.file); }},
    MemberReader{"vars", [](const Member& m) { ReadVariables(m.value, m.character, m.file); }},
};

// Built from the reader table at compile time, so the keys that are read and the keys that count
// as known cannot drift apart.
constexpr std::array<std::string_view, kMemberReaders.size()> KnownKeys() {
    std::array<std::string_view, kMemberReaders.size()> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = kMemberReaders[i].key;
    return keys;
}

constexpr std::array kKnownKeys = KnownKeys();

}  // namespace

CharacterCard CharacterFileParser::ParseCharacter(const JsonValue& character, int32_t boardCellCount,
                                                  std::string_view file, UnknownKeys& unknown) {
    // Members the object lacks keep the card's defaults. No reader sets mood, fileName or
    // fileOffset, so those leave here as they started.
    CharacterCard result;
    // The owner is named by the UID read so far, for the messages of later members.
    const JsonFields fields(character, [&result] { return Owner(result); });
    // The members in order, so that of a key given twice the last one read stands.
    for (const auto& [key, value] : character.members()) {
        const auto reader = std::find_if(kMemberReaders.begin(), kMemberReaders.end(),
                                         [key = key](const MemberReader& member) { return member.key == key; });
        if (reader != kMemberReaders.end())
            reader->read(Member{fields, key, value, result, boardCellCount, file});
        else
            UnknownKey::NoteIfUnknown(unknown, key, kKnownKeys, fields.ownerName());
    }
    return result;
}
