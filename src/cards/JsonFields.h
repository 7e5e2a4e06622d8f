#pragma once

#include "utils/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Typed reads of the members of one object of a card or character file. A missing member gives
// no value; a member of the wrong kind throws CardFileError naming the owner and the key, so that
// a mistyped value is never read as a silent 0.
class JsonFields {
public:
    // owner names the object in messages, for example "card 'работа'".
    JsonFields(const JsonValue& object, std::string owner);

    const JsonValue* find(std::string_view key) const { return object_.find(key); }
    std::optional<float> number(std::string_view key) const;
    // A number truncated toward zero, saturating at the 32-bit bounds.
    std::optional<int32_t> integer(std::string_view key) const;
    std::optional<bool> flag(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;

    // The same checks for one value (an array element, a member met in a walk).
    float numberOf(const JsonValue& value, std::string_view key) const;
    int32_t integerOf(const JsonValue& value, std::string_view key) const;
    bool flagOf(const JsonValue& value, std::string_view key) const;
    const std::string& textOf(const JsonValue& value, std::string_view key) const;

    const std::string& owner() const { return owner_; }
    // at is the value that cannot be read, so that the message can say where it is in its file;
    // the key's value when not given.
    [[noreturn]] void fail(std::string_view key, std::string_view problem, const JsonValue* at = nullptr) const;

private:
    const JsonValue& object_;
    std::string owner_;
};

// A value written back as compact JSON text, for log lines.
std::string JsonText(const JsonValue& value);
