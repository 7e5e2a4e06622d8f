#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// One value of a JSON document as the game reads it: numbers are single-precision floats, strings
// are kept exactly as written between their quotes, and an object keeps its members as an ordered
// list (document order, duplicate names kept). Each value knows the byte offset where it starts in
// the text it was read from, so that a loader can say where in its file a value it refuses is.
// Free of Qt so that it builds in the fuzz build.
class JsonValue {
public:
    // The order matches the alternatives of the stored variant. OutOfRange is a number too large
    // or too small for a float, kept (when the reader is asked to) as its text so that a loader
    // can refuse that one value and read the rest of the file.
    enum class Type { Null, Bool, Number, String, Array, Object, OutOfRange };
    using Members = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;  // null
    static JsonValue FromBool(bool value);
    static JsonValue FromNumber(float value);
    static JsonValue FromString(std::string value);
    static JsonValue FromItems(std::vector<JsonValue> items);
    static JsonValue FromMembers(Members members);
    static JsonValue FromOutOfRange(std::string numberText);

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isOutOfRange() const { return type() == Type::OutOfRange; }

    // A value of another type reads as false, 0, the empty text or an empty list, so that a key
    // given with the wrong kind of value reads like its zero value.
    bool asBool() const;
    float asNumber() const;
    const std::string& asString() const;
    // The number as written, for an out-of-range number; "" otherwise.
    const std::string& outOfRangeText() const;
    const std::vector<JsonValue>& items() const;
    const Members& members() const;

    // The value made in place as it is read, replacing what it held: the reader builds its
    // documents without moving each value into its parent.
    void setBool(bool value) { data_.emplace<bool>(value); }
    void setNumber(float value) { data_.emplace<float>(value); }
    std::string& makeString() { return data_.emplace<std::string>(); }
    std::vector<JsonValue>& makeItems() { return data_.emplace<std::vector<JsonValue>>(); }
    Members& makeMembers() { return data_.emplace<Members>(); }

    // The first member named key; nullptr when there is none or this is not an object.
    const JsonValue* find(std::string_view key) const;
    JsonValue* find(std::string_view key) { return const_cast<JsonValue*>(std::as_const(*this).find(key)); }

    // What a string or an object holds, moved out for a reader that binds it and drops the
    // document: its texts are kept without a copy. Empty for a value of another kind.
    std::string takeString();
    Members takeMembers();

    // Where the value starts in the text it was read from (0 for a value not read from a text).
    std::size_t offset() const { return offset_; }
    void setOffset(std::size_t offset) { offset_ = offset; }

private:
    struct OutOfRangeNumber {
        std::string text;
    };
    using Data =
        std::variant<std::monostate, bool, float, std::string, std::vector<JsonValue>, Members, OutOfRangeNumber>;
    explicit JsonValue(Data data) : data_(std::move(data)) {}

    Data data_;
    std::size_t offset_ = 0;
};
