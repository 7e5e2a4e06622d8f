#pragma once

#include "utils/JsonValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Fills a record's fields from the members of one JSON object by name: a key naming no member is
// ignored, a missing member keeps the field's default, and one of the wrong kind keeps the default
// with a warning naming the file and the record (`where`).
class JsonRecordReader {
public:
    JsonRecordReader(const JsonValue& object, std::string where) : object_(object), where_(std::move(where)) {}

    void Read(std::string_view key, std::string& target) const;
    // A number truncated toward zero, saturating at the type's bounds.
    void Read(std::string_view key, int32_t& target) const;
    void Read(std::string_view key, uint32_t& target) const;
    void Read(std::string_view key, bool& target) const;
    // Items that are not texts are skipped with a warning.
    void Read(std::string_view key, std::vector<std::string>& target) const;

    // The member when it is of that kind; none when missing, and a warning when of another kind.
    const JsonValue* Typed(std::string_view key, JsonValue::Type type) const;
    const std::string& where() const { return where_; }

private:
    const JsonValue& object_;
    std::string where_;
};
