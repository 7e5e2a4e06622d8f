/*
 * Reads typed members of one JSON object. A typed read looks its key up with find, then passes the
 * value to the matching check (numberOf, integerOf, flagOf, textOf), which calls fail on a wrong
 * kind. find also records each key asked for, and NoteUnknownKeys takes that record as the known
 * keys, so it has to come after the last read.
 */
#include "cards/JsonFields.h"

#include "cards/CardFileError.h"
#include "utils/SafeConvert.h"

#include <charconv>

// The object is held by reference and must outlive this reader.
JsonFields::JsonFields(const JsonValue& object, Owner owner) : object_(object), owner_(std::move(owner)) {
    // Room for the keys of a card, the object with the most.
    constexpr std::size_t kKeysOfACard = 72;
    asked_.reserve(kKeysOfACard);
    firstOfBit_.fill(kNoMember);
    const auto members = object_.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // For example "UID" gives 3 * 7 + 85 * 3 + 68 = 344, which is bit 24 of 64.
        const std::uint32_t bit = JsonKey::BitIndexOf(members[i].first);
        const std::uint64_t mask = std::uint64_t{1} << bit;
        // This must come before names_ takes the bit: a bit is shared only if an earlier member
        // has already set it.
        sharedBits_ |= names_ & mask;
        names_ |= mask;
        // A position of 255 or more does not fit, so its bit keeps kNoMember and findAmongBit
        // searches the whole object.
        if (firstOfBit_[bit] == kNoMember && i < kNoMember)
            firstOfBit_[bit] = static_cast<std::uint8_t>(i);
    }
}

const JsonValue* JsonFields::findAmongBit(JsonKey key) const {
    const std::uint64_t mask = std::uint64_t{1} << key.bitIndex();
    if (const std::uint8_t first = firstOfBit_[key.bitIndex()]; first != kNoMember) {
        const JsonValue::Member& member = object_.members()[first];
        if (member.first == key.name())
            return &member.second;
        // The bit belongs to one member and its name differs, so the key is absent and no walk is
        // needed.
        if ((sharedBits_ & mask) == 0)
            return nullptr;
    }
    // Names of one bit: the first named key, if any.
    return object_.find(key.name());
}

void JsonFields::NoteUnknownKeys(UnknownKeys& unknown) const {
    for (const auto& [name, value] : object_.members())
        UnknownKey::NoteIfUnknown(unknown, name, asked_, owner_);
}

void JsonFields::fail(std::string_view key, std::string_view problem, const JsonValue* at) const {
    // The search is made on the object, not through find, so that a message adds no key to those
    // asked for. A key the object lacks is reported at the object's own offset.
    if (!at)
        at = object_.find(key);
    throw CardFileError(owner() + ": \"" + std::string(key) + "\" " + std::string(problem),
                        at ? at->offset() : object_.offset());
}

float JsonFields::numberOf(const JsonValue& value, std::string_view key) const {
    if (!value.isNumber())
        fail(key, "is not a number: " + JsonText(value), &value);
    return value.asNumber();
}

// The value passes through a float, which is exact for whole numbers up to 16777216.
int32_t JsonFields::integerOf(const JsonValue& value, std::string_view key) const {
    return SafeConvert::ToInt32(numberOf(value, key));
}

bool JsonFields::flagOf(const JsonValue& value, std::string_view key) const {
    if (!value.isBool())
        fail(key, "is not true or false: " + JsonText(value), &value);
    return value.asBool();
}

std::string_view JsonFields::textOf(const JsonValue& value, std::string_view key) const {
    if (!value.isString())
        fail(key, "is not a text: " + JsonText(value), &value);
    return value.asString();
}

// Only a missing member gives no value; a member written as null is present and fails the check.
std::optional<float> JsonFields::number(JsonKey key) const {
    const JsonValue* value = find(key);
    return value ? std::optional(numberOf(*value, key.name())) : std::nullopt;
}

std::optional<int32_t> JsonFields::integer(JsonKey key) const {
    const JsonValue* value = find(key);
    return value ? std::optional(integerOf(*value, key.name())) : std::nullopt;
}

std::optional<bool> JsonFields::flag(JsonKey key) const {
    const JsonValue* value = find(key);
    return value ? std::optional(flagOf(*value, key.name())) : std::nullopt;
}

std::optional<std::string_view> JsonFields::text(JsonKey key) const {
    const JsonValue* value = find(key);
    return value ? std::optional<std::string_view>(textOf(*value, key.name())) : std::nullopt;
}

std::string JsonText(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::Type::Null:
            return "null";
        case JsonValue::Type::Bool:
            return value.asBool() ? "true" : "false";
        case JsonValue::Type::Number: {
            char buffer[32];
            // to_chars writes the shortest text that reads back as the same number, which fits in
            // 32 characters, and adds no terminator, hence the end pointer.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.asNumber());
            return std::string(buffer, result.ptr);
        }
        case JsonValue::Type::String:
            return "\"" + std::string(value.asString()) + "\"";
        case JsonValue::Type::Array: {
            std::string text = "[";
            // A size above 1 means an item already follows the bracket, so a comma is due.
            for (const JsonValue& item : value.items())
                text += (text.size() > 1 ? "," : "") + JsonText(item);
            return text + "]";
        }
        case JsonValue::Type::OutOfRange:
            return std::string(value.outOfRangeText());
        case JsonValue::Type::Object: {
            std::string text = "{";
            for (const auto& [key, member] : value.members())
                text += (text.size() > 1 ? ",\"" : "\"") + std::string(key) + "\":" + JsonText(member);
            return text + "}";
        }
    }
    return {};
}
