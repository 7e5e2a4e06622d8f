#pragma once

#include "cards/UnknownKey.h"
#include "utils/JsonValue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A member name a reader asks for. A card is read by asking for some seventy names of which it
// has a dozen: each name stands for one bit (from its length and end letters), worked out where
// the name is written, and an object's bits answer most misses without a walk of its members.
// Two words, so that it is passed in registers.
class JsonKey {
public:
    template <std::size_t N>
    consteval JsonKey(const char (&name)[N])
        : name_(name), size_(static_cast<std::uint32_t>(N - 1)), bitIndex_(BitIndexOf(std::string_view(name, N - 1))) {}

    static constexpr std::uint32_t kBits = 64;

    std::string_view name() const { return std::string_view(name_, size_); }
    std::uint32_t bitIndex() const { return bitIndex_; }

    static constexpr std::uint32_t BitIndexOf(std::string_view name) {
        if (name.empty())
            return 0;
        const auto first = static_cast<unsigned char>(name.front());
        const auto last = static_cast<unsigned char>(name.back());
        return static_cast<std::uint32_t>((name.size() * 7 + first * 3 + last) & (kBits - 1));
    }

private:
    const char* name_;
    std::uint32_t size_;
    std::uint32_t bitIndex_;
};

// Typed reads of the members of one object of a card or character file. A missing member gives
// no value; a member of the wrong kind throws CardFileError naming the owner and the key, so that
// a mistyped value is never read as a silent 0.
class JsonFields {
public:
    // owner names the object in messages, for example "card 'работа'". It is asked only for a
    // message: the thousands of objects of a card file are read without naming one.
    using Owner = std::function<std::string()>;
    JsonFields(const JsonValue& object, Owner owner);

    // The first member named key, as JsonValue::find gives it. Every key asked for is a known key
    // of the object, whether it has it or not.
    const JsonValue* find(JsonKey key) const {
        asked_.push_back(key.name());
        return (names_ & (std::uint64_t{1} << key.bitIndex())) != 0 ? findAmongBit(key) : nullptr;
    }
    std::optional<float> number(JsonKey key) const;
    // A number truncated toward zero, saturating at the 32-bit bounds.
    std::optional<int32_t> integer(JsonKey key) const;
    std::optional<bool> flag(JsonKey key) const;
    // A view of the text in the object's document, which must outlive it.
    std::optional<std::string_view> text(JsonKey key) const;

    // The same checks for one value (an array element, a member met in a walk).
    float numberOf(const JsonValue& value, std::string_view key) const;
    int32_t integerOf(const JsonValue& value, std::string_view key) const;
    bool flagOf(const JsonValue& value, std::string_view key) const;
    std::string_view textOf(const JsonValue& value, std::string_view key) const;

    std::string owner() const { return owner_(); }
    // For the fields of a value within the object, named as the object is.
    const Owner& ownerName() const { return owner_; }
    // Once the object is read: its members named by no key asked for, with the nearest of those.
    void NoteUnknownKeys(UnknownKeys& unknown) const;
    // at is the value that cannot be read, so that the message can say where it is in its file;
    // the key's value when not given.
    [[noreturn]] void fail(std::string_view key, std::string_view problem, const JsonValue* at = nullptr) const;

private:
    static constexpr std::uint8_t kNoMember = 0xFF;

    const JsonValue* findAmongBit(JsonKey key) const;

    const JsonValue& object_;
    Owner owner_;
    // The bits of the member names, those that more than one member has, and the first member of
    // each bit (among the first 255): a key is nearly always that member or absent.
    std::uint64_t names_ = 0;
    std::uint64_t sharedBits_ = 0;
    std::array<std::uint8_t, JsonKey::kBits> firstOfBit_;
    // The keys asked for, in the order asked.
    mutable std::vector<std::string_view> asked_;
};

// A value written back as compact JSON text, for log lines.
std::string JsonText(const JsonValue& value);
