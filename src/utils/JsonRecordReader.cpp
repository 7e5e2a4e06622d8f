/*
 * Each Read overload asks Typed for the one kind it accepts and writes its target only when a
 * member comes back, so defaults must be set beforehand.
 */
#include "utils/JsonRecordReader.h"

#include "engine/Debug.h"
#include "utils/SafeConvert.h"

#include <algorithm>

void JsonRecordReader::Read(std::string_view key, std::string& target) const {
    if (const JsonValue* value = Typed(key, JsonValue::Type::String))
        target = value->asString();
}

void JsonRecordReader::Read(std::string_view key, int32_t& target) const {
    if (const JsonValue* value = Typed(key, JsonValue::Type::Number))
        target = SafeConvert::ToInt32(value->asNumber());
}

void JsonRecordReader::Read(std::string_view key, uint32_t& target) const {
    // Clamped as int64_t before the cast, so that -5 gives 0 and 5e9 gives 4294967295 instead of
    // wrapping.
    if (const JsonValue* value = Typed(key, JsonValue::Type::Number))
        target = static_cast<uint32_t>(std::clamp<int64_t>(SafeConvert::ToInt64(value->asNumber()), 0, UINT32_MAX));
}

void JsonRecordReader::Read(std::string_view key, bool& target) const {
    if (const JsonValue* value = Typed(key, JsonValue::Type::Bool))
        target = value->asBool();
}

void JsonRecordReader::Read(std::string_view key, std::vector<std::string>& target) const {
    const JsonValue* value = Typed(key, JsonValue::Type::Array);
    if (!value)
        return;
    // Past the kind check the array replaces the default items rather than adding to them; an
    // empty array leaves an empty list.
    target.clear();
    for (const JsonValue& item : value->items()) {
        if (item.isString())
            target.emplace_back(item.asString());
        else
            Debug::LogWarning(where_ + ": an item of \"" + std::string(key) + "\" is not a text and is skipped");
    }
}

const JsonValue* JsonRecordReader::Typed(std::string_view key, JsonValue::Type type) const {
    const JsonValue* value = object_.find(key);
    if (!value)
        return nullptr;
    // Null and OutOfRange are kinds of their own, so a null member, or a number kept as
    // OutOfRange, warns here too.
    if (value->type() != type) {
        Debug::LogWarning(where_ + ": \"" + std::string(key) + "\" has a value of the wrong kind; its default is kept");
        return nullptr;
    }
    return value;
}
