#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// C++ has no reflection, so a type that is dumped or read by member name lists its members by
// hand, once: a static `Members()` returning a function-local static list.
//
//   const MemberList<Player>& Player::Members() {
//       static const MemberList<Player> members = MemberList<Player>("Player")
//           .property("Age", &Player::Age)          // a const member function or any getter
//           .field("money", &Player::money);        // a data member
//       return members;
//   }
//
// Properties come before fields whatever order they are registered in; each group keeps its
// registration order, which should be the declaration order. Inherited members are not listed.

// A member that has no value (a null pointer, an empty optional).
struct NullValue {
    bool operator==(const NullValue&) const = default;
};
// A value that is neither a primitive nor a text: lists, objects, enumerations.
struct OtherValue {
    bool operator==(const OtherValue&) const = default;
};

using MemberValue = std::variant<NullValue, bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                                 uint64_t, float, double, std::string, OtherValue>;

namespace MemberValues {

template <typename V>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <typename V>
concept Nullable = std::is_pointer_v<V> || requires(const V& value) {
    { value == nullptr } -> std::convertible_to<bool>;
};

template <std::integral V>
MemberValue Integer(V value) {
    if constexpr (std::is_signed_v<V>) {
        if constexpr (sizeof(V) == 1)
            return static_cast<int8_t>(value);
        else if constexpr (sizeof(V) == 2)
            return static_cast<int16_t>(value);
        else if constexpr (sizeof(V) == 4)
            return static_cast<int32_t>(value);
        else
            return static_cast<int64_t>(value);
    } else {
        if constexpr (sizeof(V) == 1)
            return static_cast<uint8_t>(value);
        else if constexpr (sizeof(V) == 2)
            return static_cast<uint16_t>(value);
        else if constexpr (sizeof(V) == 4)
            return static_cast<uint32_t>(value);
        else
            return static_cast<uint64_t>(value);
    }
}

// The kind and value of a member as the dump and the kind tests see it.
template <typename V>
MemberValue Of(const V& value) {
    if constexpr (std::same_as<V, bool> || std::same_as<V, char> || std::same_as<V, float> || std::same_as<V, double>)
        return value;
    else if constexpr (std::same_as<V, long double>)
        return static_cast<double>(value);
    else if constexpr (std::integral<V> && !std::same_as<V, wchar_t> && !std::same_as<V, char8_t> &&
                       !std::same_as<V, char16_t> && !std::same_as<V, char32_t>)
        return Integer(value);
    else if constexpr (std::convertible_to<const V&, std::string_view>) {
        if constexpr (std::is_pointer_v<V>) {
            if (value == nullptr)
                return NullValue{};
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<V, std::nullptr_t>)
        return NullValue{};
    else if constexpr (IsOptional<V>::value)
        return value ? Of(*value) : MemberValue(NullValue{});
    else if constexpr (Nullable<V>)
        return value == nullptr ? MemberValue(NullValue{}) : MemberValue(OtherValue{});
    else
        return OtherValue{};
}

}  // namespace MemberValues

enum class MemberKind { Property, Field };

struct MemberReading {
    std::string_view name;
    MemberKind kind;
    MemberValue value;
};

template <typename T>
class MemberList {
public:
    explicit MemberList(std::string typeName) : typeName_(std::move(typeName)) {}

    template <typename Getter>
    MemberList& property(std::string name, Getter getter) {
        members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(propertyCount_++),
                        Member{std::move(name), MemberKind::Property, reader(std::move(getter))});
        return *this;
    }

    template <typename Getter>
    MemberList& field(std::string name, Getter getter) {
        members_.push_back(Member{std::move(name), MemberKind::Field, reader(std::move(getter))});
        return *this;
    }

    const std::string& typeName() const { return typeName_; }

    // Every member's value, properties first.
    std::vector<MemberReading> Read(const T& object) const {
        std::vector<MemberReading> readings;
        readings.reserve(members_.size());
        for (const Member& member : members_)
            readings.push_back({member.name, member.kind, member.read(object)});
        return readings;
    }

    // The value of the property of that name; none when the type lists no such property.
    std::optional<MemberValue> ReadProperty(const T& object, std::string_view name) const {
        for (std::size_t i = 0; i < propertyCount_; ++i) {
            if (members_[i].name == name)
                return members_[i].read(object);
        }
        return std::nullopt;
    }

private:
    struct Member {
        std::string name;
        MemberKind kind;
        std::function<MemberValue(const T&)> read;
    };

    template <typename Getter>
    static std::function<MemberValue(const T&)> reader(Getter getter) {
        return [getter = std::move(getter)](const T& object) {
            // A getter returning by value has its result kept alive by the reference.
            const auto& value = std::invoke(getter, object);
            return MemberValues::Of(value);
        };
    }

    std::string typeName_;
    std::vector<Member> members_;
    std::size_t propertyCount_ = 0;
};

template <typename T>
concept HasMemberList = requires {
    { T::Members() } -> std::same_as<const MemberList<T>&>;
};
