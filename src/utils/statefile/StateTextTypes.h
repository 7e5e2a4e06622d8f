/*
 * Maps optional and plain strings to the one string member type of a state file: both write
 * through StateWriter::text, which turns a repeated text into a reference, and both read through
 * StateReader::text, which gives a view, or nothing for a null.
 */
#pragma once

#include "utils/statefile/StateType.h"

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8. A plain text is never written as a null and reads a null as empty; an optional
// text keeps its null.
template <>
struct StateType<std::optional<std::string>> {
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::String;
    static Nrbf::MemberType memberType() { return {binaryType, Nrbf::PrimitiveType::None, {}}; }
    // Gives "System.String, mscorlib".
    static std::string typeName() { return std::string("System.String") + StateTypeDetail::kSystemLibrary; }
    static bool isNull(const std::optional<std::string>& value) { return !value; }
    static void write(StateWriter& writer, const std::optional<std::string>& value) {
        // Tests presence, not length: a present but empty string still goes through text.
        if (value)
            writer.text(*value);
        else
            writer.encoder().objectNull();
    }
    static bool read(StateReader& reader, const Nrbf::Value& value, std::optional<std::string>& out) {
        std::optional<std::string_view> read;
        // On a fault out keeps its earlier value.
        if (!reader.text(value, read))
            return false;
        // Copies the viewed bytes, so out does not depend on the view's lifetime.
        if (read)
            out.emplace(*read);
        else
            out.reset();
        return true;
    }
};

template <>
struct StateType<std::string> {
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::String;
    // Shared with the optional form, so both declare the same type in the file.
    static Nrbf::MemberType memberType() { return StateType<std::optional<std::string>>::memberType(); }
    static std::string typeName() { return StateType<std::optional<std::string>>::typeName(); }
    static bool isNull(const std::string&) { return false; }
    static void write(StateWriter& writer, const std::string& value) { writer.text(value); }
    static bool read(StateReader& reader, const Nrbf::Value& value, std::string& out) {
        // Straight into the member, which keeps its room.
        std::optional<std::string_view> read;
        if (!reader.text(value, read))
            return false;
        // A null is not kept: written again, it becomes an empty text.
        out.assign(read ? *read : std::string_view());
        return true;
    }
};
