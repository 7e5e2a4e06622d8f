#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonDocument;

// One value of a JSON document as the game reads it: numbers are single-precision floats, strings
// are kept exactly as written between their quotes, and an object keeps its members as an ordered
// list (document order, duplicate names kept). Each value knows the byte offset where it starts in
// the text it was read from, so that a loader can say where in its file a value it refuses is.
//
// A value is a view into the document it was read from: its texts are bytes of the text the
// document keeps and its elements lie in the document's storage, so a document of thousands of
// values is a few allocations. Values are copied freely and stay valid while their document lives
// (the reader's result holds it). Free of Qt so that it builds in the fuzz build.
class JsonValue {
public:
    // OutOfRange is a number too large or too small for a float, kept (when the reader is asked
    // to) as its text so that a loader can refuse that one value and read the rest of the file.
    enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object, OutOfRange };
    using Member = std::pair<std::string_view, JsonValue>;

    JsonValue() = default;  // null

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    bool isOutOfRange() const { return type_ == Type::OutOfRange; }

    // A value of another type reads as false, 0, the empty text or an empty list, so that a key
    // given with the wrong kind of value reads like its zero value.
    bool asBool() const { return type_ == Type::Bool && flag_; }
    float asNumber() const { return type_ == Type::Number ? number_ : 0.0f; }
    std::string_view asString() const {
        return type_ == Type::String ? std::string_view(text_, size_) : std::string_view();
    }
    // The number as written, for an out-of-range number; "" otherwise.
    std::string_view outOfRangeText() const {
        return type_ == Type::OutOfRange ? std::string_view(text_, size_) : std::string_view();
    }
    // A text of a document read from text known to be valid UTF-8 (SourceText::isValidUtf8), which
    // a reader need not check again.
    bool isKnownValidUtf8() const { return type_ == Type::String && knownValidUtf8_; }
    std::span<const JsonValue> items() const;
    std::span<const Member> members() const;

    // The first member named key; nullptr when there is none or this is not an object.
    const JsonValue* find(std::string_view key) const;

    // Where the value starts in the text it was read from (0 for a value not read from a text).
    std::size_t offset() const { return offset_; }

private:
    friend class JsonDocument;

    union {
        const char* text_ = nullptr;
        bool flag_;
        float number_;
        const JsonValue* items_;
        const Member* members_;
    };
    std::size_t size_ = 0;
    std::size_t offset_ = 0;
    Type type_ = Type::Null;
    bool knownValidUtf8_ = false;
};

// What a document's values live in: the text they view and the element lists of its arrays and
// objects, in a few large blocks. Made by the reader.
class JsonDocument {
public:
    // knownValidUtf8: the text is known to be valid UTF-8, and its strings say so.
    JsonDocument(std::shared_ptr<const std::string> text, bool knownValidUtf8);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // The text read, which the document keeps: strings are views into it.
    std::string_view text() const { return *text_; }

    static JsonValue Bool(bool value, std::size_t offset);
    static JsonValue Number(float value, std::size_t offset);
    // Texts are views into text().
    JsonValue String(std::string_view text, std::size_t offset) const;
    static JsonValue OutOfRange(std::string_view text, std::size_t offset);
    static JsonValue Null(std::size_t offset);
    // The list copied into the document's storage.
    JsonValue Array(std::span<const JsonValue> items, std::size_t offset);
    JsonValue Object(std::span<const JsonValue::Member> members, std::size_t offset);

private:
    // A value of the type with its size and offset; the caller sets what it holds.
    static JsonValue Made(JsonValue::Type type, std::size_t size, std::size_t offset);
    template <typename T>
    T* store(std::span<const T> list);

    std::shared_ptr<const std::string> text_;
    bool knownValidUtf8_ = false;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    // What is left of the last block.
    std::byte* free_ = nullptr;
    std::size_t freeSize_ = 0;
};
