#include "utils/JsonValue.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// Large enough that a card file's lists take a handful of blocks.
constexpr std::size_t kBlockSize = std::size_t{64} << 10;

}  // namespace

// The document copies what it stores as bytes and never runs a destructor of it.
static_assert(std::is_trivially_copy_constructible_v<JsonValue> && std::is_trivially_destructible_v<JsonValue>);
static_assert(std::is_trivially_copy_constructible_v<JsonValue::Member> &&
              std::is_trivially_destructible_v<JsonValue::Member>);

std::span<const JsonValue> JsonValue::items() const {
    return type_ == Type::Array ? std::span<const JsonValue>(items_, size_) : std::span<const JsonValue>();
}

std::span<const JsonValue::Member> JsonValue::members() const {
    return type_ == Type::Object ? std::span<const Member>(members_, size_) : std::span<const Member>();
}

const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

JsonDocument::JsonDocument(std::shared_ptr<const std::string> text, bool knownValidUtf8)
    : text_(std::move(text)), knownValidUtf8_(knownValidUtf8) {}

JsonValue JsonDocument::Made(JsonValue::Type type, std::size_t size, std::size_t offset) {
    JsonValue made;
    made.type_ = type;
    made.size_ = size;
    made.offset_ = offset;
    return made;
}

JsonValue JsonDocument::Bool(bool value, std::size_t offset) {
    JsonValue made = Made(JsonValue::Type::Bool, 0, offset);
    made.flag_ = value;
    return made;
}

JsonValue JsonDocument::Number(float value, std::size_t offset) {
    JsonValue made = Made(JsonValue::Type::Number, 0, offset);
    made.number_ = value;
    return made;
}

JsonValue JsonDocument::String(std::string_view text, std::size_t offset) const {
    JsonValue made = Made(JsonValue::Type::String, text.size(), offset);
    made.text_ = text.data();
    made.knownValidUtf8_ = knownValidUtf8_;
    return made;
}

JsonValue JsonDocument::OutOfRange(std::string_view text, std::size_t offset) {
    JsonValue made = Made(JsonValue::Type::OutOfRange, text.size(), offset);
    made.text_ = text.data();
    return made;
}

JsonValue JsonDocument::Null(std::size_t offset) {
    return Made(JsonValue::Type::Null, 0, offset);
}

JsonValue JsonDocument::Array(std::span<const JsonValue> items, std::size_t offset) {
    JsonValue made = Made(JsonValue::Type::Array, items.size(), offset);
    made.items_ = store(items);
    return made;
}

JsonValue JsonDocument::Object(std::span<const JsonValue::Member> members, std::size_t offset) {
    JsonValue made = Made(JsonValue::Type::Object, members.size(), offset);
    made.members_ = store(members);
    return made;
}

template <typename T>
T* JsonDocument::store(std::span<const T> list) {
    // Lists follow each other in a block without padding.
    static_assert(sizeof(T) % alignof(std::max_align_t) == 0);
    if (list.empty())
        return nullptr;
    const std::size_t bytes = list.size_bytes();
    std::byte* at = free_;
    if (bytes > freeSize_) {
        // A list larger than a block gets a block of its own, and the rest of the current block
        // stays for the lists after it.
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(std::max(bytes, kBlockSize)));
        at = blocks_.back().get();
        if (bytes < kBlockSize) {
            free_ = at;
            freeSize_ = kBlockSize;
        }
    }
    if (at == free_) {
        free_ += bytes;
        freeSize_ -= bytes;
    }
    // Copied as bytes: the values are trivially copied and destroyed, so the copy makes them.
    std::memcpy(at, list.data(), bytes);
    return reinterpret_cast<T*>(at);
}
