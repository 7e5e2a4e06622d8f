/*
 * Converts primitive values to and from 64 bits, and builds the member types for plain and
 * optional primitives on that. A value being written goes through toBits and straight back through
 * fromBits as a check before it is encoded; one being read has its bits fetched by the reader and
 * then passes through the same fromBits. A further type needs only a StatePrimitive with type,
 * name, toBits and fromBits, where a false from fromBits means that the bits stand for no value of
 * the type.
 */
#pragma once

#include "utils/statefile/StateDateTime.h"
#include "utils/statefile/StateType.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

// The primitive member types: each C++ type's primitive type, its name in generic class names and
// its conversion to and from the value's little-endian bits. An enumeration is written as Int32.
template <typename T>
struct StatePrimitive;

template <typename Integer, Nrbf::PrimitiveType Type>
struct StateIntegerPrimitive {
    using Bits = std::make_unsigned_t<Integer>;
    static constexpr Nrbf::PrimitiveType type = Type;
    // Goes through the unsigned type of the same width, so that a negative number is not
    // sign-extended: an int16_t of -1 gives 0xFFFF, not 64 set bits.
    static std::uint64_t toBits(Integer value) { return static_cast<Bits>(value); }
    static bool fromBits(std::uint64_t bits, Integer& out) {
        // Keeps only the low bits of the type's width, so 0xFFFF read as int16_t is -1 again.
        out = static_cast<Integer>(static_cast<Bits>(bits));
        return true;
    }
};

template <>
struct StatePrimitive<std::int16_t> : StateIntegerPrimitive<std::int16_t, Nrbf::PrimitiveType::Int16> {
    static constexpr const char* name = "System.Int16";
};

template <>
struct StatePrimitive<std::int32_t> : StateIntegerPrimitive<std::int32_t, Nrbf::PrimitiveType::Int32> {
    static constexpr const char* name = "System.Int32";
};

template <>
struct StatePrimitive<std::int64_t> : StateIntegerPrimitive<std::int64_t, Nrbf::PrimitiveType::Int64> {
    static constexpr const char* name = "System.Int64";
};

template <>
struct StatePrimitive<std::uint32_t> : StateIntegerPrimitive<std::uint32_t, Nrbf::PrimitiveType::UInt32> {
    static constexpr const char* name = "System.UInt32";
};

template <>
struct StatePrimitive<bool> {
    static constexpr Nrbf::PrimitiveType type = Nrbf::PrimitiveType::Boolean;
    static constexpr const char* name = "System.Boolean";
    static std::uint64_t toBits(bool value) { return value ? 1 : 0; }
    static bool fromBits(std::uint64_t bits, bool& out) {
        // Any bits but zero read as true, while toBits gives only 0 or 1: a 5 in a file would be
        // written back as 1.
        out = bits != 0;
        return true;
    }
};

template <>
struct StatePrimitive<float> {
    static constexpr Nrbf::PrimitiveType type = Nrbf::PrimitiveType::Single;
    static constexpr const char* name = "System.Single";
    // Takes the bit pattern, not the number: 1.0f gives 0x3F800000, and a negative zero keeps its
    // sign.
    static std::uint64_t toBits(float value) { return std::bit_cast<std::uint32_t>(value); }
    static bool fromBits(std::uint64_t bits, float& out) {
        out = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        return true;
    }
};

template <>
struct StatePrimitive<StateDateTime> {
    static constexpr Nrbf::PrimitiveType type = Nrbf::PrimitiveType::DateTime;
    static constexpr const char* name = "System.DateTime";
    static std::uint64_t toBits(const StateDateTime& value) { return value.ToBinary(); }
    static bool fromBits(std::uint64_t bits, StateDateTime& out) {
        // Ticks out of range or an unknown kind give nothing; out then keeps its earlier value and
        // the caller reports the failure.
        std::optional<StateDateTime> read = StateDateTime::FromBinary(bits);
        if (read)
            out = *read;
        return read.has_value();
    }
};

template <typename Enum>
requires std::is_enum_v<Enum>
struct StatePrimitive<Enum> {
    static_assert(sizeof(Enum) <= sizeof(std::int32_t), "an enumeration is written as a 32-bit integer");
    static constexpr Nrbf::PrimitiveType type = Nrbf::PrimitiveType::Int32;
    // The same name as int32_t has, so a list of an enumeration and a list of int32_t have the
    // same class name in the file.
    static constexpr const char* name = "System.Int32";
    // Widened as a signed number first: an enumerator of -1 with an 8-bit signed base gives
    // 0xFFFFFFFF, which is -1 as Int32.
    static std::uint64_t toBits(Enum value) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(value)); }
    static bool fromBits(std::uint64_t bits, Enum& out) {
        // The number is not compared with the enumerators. A full specialization for one
        // enumeration takes precedence over this one and can return false for numbers it does not
        // accept.
        out = static_cast<Enum>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
        return true;
    }
};

// The primary StatePrimitive is only declared, so this is false for a type without a
// specialization, and texts, records and lists do not match the StateType below.
template <typename T>
concept StatePrimitiveValue = requires {
    StatePrimitive<T>::type;
};

template <StatePrimitiveValue T>
struct StateType<T> {
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::Primitive;
    static Nrbf::MemberType memberType() { return {binaryType, StatePrimitive<T>::type, {}}; }
    static std::string typeName() { return std::string(StatePrimitive<T>::name) + StateTypeDetail::kSystemLibrary; }
    static bool isNull(const T&) { return false; }
    [[gnu::always_inline]] static void write(StateWriter& writer, const T& value) {
        writer.encoder().primitive(StatePrimitive<T>::type, Bits(writer, value));
    }
    // The value's bits, which its reader must take back: an enumeration may be checked.
    [[gnu::always_inline]] static std::uint64_t Bits(StateWriter& writer, const T& value) {
        const std::uint64_t bits = StatePrimitive<T>::toBits(value);
        T back{};
        // After a refusal the bits are still returned and the caller goes on encoding. The
        // integers, bool and float take back any bits, so this matters for dates and checked
        // enumerations.
        if (!StatePrimitive<T>::fromBits(bits, back)) [[unlikely]]
            writer.refuse("a value out of range for its type");
        return bits;
    }
    static bool read(StateReader& reader, const Nrbf::Value& value, T& out) {
        std::uint64_t bits = 0;
        if (!reader.primitive(value, StatePrimitive<T>::type, bits))
            return false;
        return StatePrimitive<T>::fromBits(bits, out) || reader.failOutOfRange();
    }
};

// An optional primitive is a member of type Object: a typed primitive value, or a null.
template <StatePrimitiveValue T>
struct StateType<std::optional<T>> {
    // The class layout names no primitive type for such a member, so a present value is written
    // together with its type.
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::Object;
    static Nrbf::MemberType memberType() { return {binaryType, Nrbf::PrimitiveType::None, {}}; }
    static std::string typeName() {
        return "System.Nullable`1[[" + StateType<T>::typeName() + "]]" + StateTypeDetail::kSystemLibrary;
    }
    // Lets a list gather neighbouring nulls: 5, null, null is written as one value and a null run
    // of 2.
    static bool isNull(const std::optional<T>& value) { return !value; }
    static void write(StateWriter& writer, const std::optional<T>& value) {
        if (value)
            writer.encoder().memberPrimitiveTyped(StatePrimitive<T>::type, StateType<T>::Bits(writer, *value));
        else
            writer.encoder().objectNull();
    }
    static bool read(StateReader& reader, const Nrbf::Value& value, std::optional<T>& out) {
        // Has to be tested first, since a plain primitive has no null to read.
        if (value.kind == Nrbf::Value::Kind::Null) {
            out.reset();
            return true;
        }
        // Read into a local, so that out is unchanged when the read fails.
        T present{};
        if (!StateType<T>::read(reader, value, present))
            return false;
        out = present;
        return true;
    }
};
