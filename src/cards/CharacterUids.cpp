/*
 * Gives the custom characters UIDs that no other character holds, and writes such a UID into the
 * text of a character's file. GiveFreeUids changes the UIDs in the list itself and returns the
 * indexes it touched; FileTextWithUid then takes one such UID with the file's text and returns the
 * edited text. Neither reads or writes a file: the caller passes the text in and stores the
 * result.
 */
#include "cards/CharacterUids.h"

#include "engine/Debug.h"
#include "utils/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>

namespace {

// The number in "customCharacter_<n>.json", or 0.
uint32_t UidOfFileName(const std::string& name) {
    // from_chars writes uid only on success, so a name without digits after the underscore, or
    // with a number over 32 bits, leaves it 0. "customCharacter_12.json" gives 12.
    const std::size_t underscore = name.rfind('_');
    const std::size_t dot = name.rfind('.');
    uint32_t uid = 0;
    if (underscore != std::string::npos && dot != std::string::npos && underscore < dot)
        std::from_chars(name.data() + underscore + 1, name.data() + dot, uid);
    return uid;
}

}  // namespace

std::string CharacterUids::FileNameOf(uint32_t uid) {
    return std::string(kFilePrefix) + std::to_string(uid) + std::string(kFileSuffix);
}

std::vector<std::size_t> CharacterUids::GiveFreeUids(std::vector<CharacterCard>& characters, std::size_t customCount,
                                                     const std::optional<CharacterCard>& tutorial) {
    std::vector<std::size_t> given;
    // The loops below index the list by this count, so it may not pass the list's end.
    customCount = std::min(customCount, characters.size());
    // Who holds each UID, for the log line.
    std::map<uint32_t, std::string> holders;
    uint32_t largest = tutorial ? tutorial->UID : 0;
    // emplace keeps the first entry of a UID, so the tutorial's character goes before the built-in
    // ones as the holder named.
    if (tutorial)
        holders.emplace(tutorial->UID, "the tutorial's character \"" + tutorial->title() + "\"");
    for (std::size_t i = customCount; i < characters.size(); ++i)
        holders.emplace(characters[i].UID, "the built-in character \"" + characters[i].title() + "\"");
    // File name numbers count too, because FileNameOf would turn a UID equal to one of them into
    // the name of an existing file.
    for (const CharacterCard& character : characters)
        largest = std::max({largest, character.UID, UidOfFileName(character.fileName)});

    // The built-in UIDs are entered by now, so a clash moves the custom character. With no larger
    // UID or file number around, custom UIDs 5, 5 and 0 become 5, 6 and 7.
    for (std::size_t i = 0; i < customCount; ++i) {
        CharacterCard& character = characters[i];
        std::string problem;
        if (character.UID == 0)
            problem = "has no UID of 1 or more (it is missing, 0 or negative)";
        else if (const auto holder = holders.find(character.UID); holder != holders.end())
            problem = "has the UID " + std::to_string(character.UID) + " of " + holder->second;
        if (!problem.empty()) {
            // Raising largest itself keeps the next free UID above this one. At the 32-bit top the
            // search starts from 1 instead and walks past the held UIDs.
            uint32_t free = largest < UINT32_MAX ? ++largest : 1;
            while (holders.contains(free))
                ++free;
            Debug::LogWarning("Custom character file " + character.fileName + ": the character \"" + character.title() +
                              "\" " + problem + "; it takes the free UID " + std::to_string(free));
            character.UID = free;
            given.push_back(i);
        }
        // Kept UIDs are entered as well as new ones, so a later custom character with the same UID
        // is caught.
        holders.emplace(character.UID, "the custom character of " + character.fileName);
    }
    return given;
}

std::optional<std::string> CharacterUids::FileTextWithUid(const std::string& fileName, std::string_view fileText,
                                                          std::size_t objectOffset, uint32_t uid) {
    // Read as the load reads custom files.
    const JsonParseResult parsed = JsonReader::Parse(fileText, {.keepOutOfRangeNumbers = true});
    // The object is found by its offset, which holds only while the text before it is as it was at
    // the load.
    const JsonValue* object = nullptr;
    if (parsed.ok() && parsed.value->isObject())
        for (const auto& [name, value] : parsed.value->members())
            if (value.isObject() && value.offset() == objectOffset)
                object = &value;
    if (!object) {
        Debug::LogError("Custom character file " + fileName + " no longer holds its character at byte " +
                        std::to_string(objectOffset) + "; its UID " + std::to_string(uid) + " is not written");
        return std::nullopt;
    }
    const JsonValue* read = nullptr;
    for (const auto& [name, value] : object->members())
        if (name == "UID")
            read = &value;
    const std::string uidText = std::to_string(uid);
    std::string text(fileText);
    // The insertion goes right after the opening brace. An empty object takes no comma: {} becomes
    // {"UID": 7}, while {"a":1} becomes {"UID": 7,"a":1}.
    if (!read)
        return text.insert(objectOffset + 1, "\"UID\": " + uidText + (object->members().empty() ? "" : ","));
    // A number as the reader takes it: a sign, digits, a fraction and an exponent.
    const std::size_t end = text.find_first_not_of("+-0123456789.eE", read->offset());
    // For "UID": -3, only the two characters -3 are replaced; the comma stays.
    return text.replace(read->offset(), std::min(end, text.size()) - read->offset(), uidText);
}
