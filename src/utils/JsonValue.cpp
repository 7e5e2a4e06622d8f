#include "utils/JsonValue.h"

JsonValue JsonValue::FromBool(bool value) { return JsonValue(Data(std::in_place_type<bool>, value)); }
JsonValue JsonValue::FromNumber(float value) { return JsonValue(Data(std::in_place_type<float>, value)); }
JsonValue JsonValue::FromString(std::string value) { return JsonValue(Data(std::in_place_type<std::string>, std::move(value))); }
JsonValue JsonValue::FromItems(std::vector<JsonValue> items) { return JsonValue(Data(std::in_place_type<std::vector<JsonValue>>, std::move(items))); }
JsonValue JsonValue::FromMembers(Members members) { return JsonValue(Data(std::in_place_type<Members>, std::move(members))); }
JsonValue JsonValue::FromOutOfRange(std::string numberText) {
    return JsonValue(Data(std::in_place_type<OutOfRangeNumber>, OutOfRangeNumber{std::move(numberText)}));
}

bool JsonValue::asBool() const {
    const bool* value = std::get_if<bool>(&data_);
    return value && *value;
}

float JsonValue::asNumber() const {
    const float* value = std::get_if<float>(&data_);
    return value ? *value : 0.0f;
}

const std::string& JsonValue::asString() const {
    static const std::string empty;
    const std::string* value = std::get_if<std::string>(&data_);
    return value ? *value : empty;
}

const std::string& JsonValue::outOfRangeText() const {
    static const std::string empty;
    const OutOfRangeNumber* value = std::get_if<OutOfRangeNumber>(&data_);
    return value ? value->text : empty;
}

const std::vector<JsonValue>& JsonValue::items() const {
    static const std::vector<JsonValue> empty;
    const std::vector<JsonValue>* value = std::get_if<std::vector<JsonValue>>(&data_);
    return value ? *value : empty;
}

const JsonValue::Members& JsonValue::members() const {
    static const Members empty;
    const Members* value = std::get_if<Members>(&data_);
    return value ? *value : empty;
}

std::string JsonValue::takeString() {
    std::string* value = std::get_if<std::string>(&data_);
    return value ? std::move(*value) : std::string();
}

JsonValue::Members JsonValue::takeMembers() {
    Members* value = std::get_if<Members>(&data_);
    return value ? std::move(*value) : Members();
}

const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}
