#pragma once

#include "utils/statefile/ByteReader.h"
#include "utils/statefile/StatePrimitiveTypes.h"
#include "utils/statefile/StateType.h"

#include <cstdint>
#include <string>
#include <vector>

// A list is the system class of the generic list: the items array, the item count and a version
// number. Primitive items go in a primitive array, texts in a text array, anything else in an
// object array of references and nulls.
template <StateSerializable Item>
struct StateType<std::vector<Item>> : StateObjectType<std::vector<Item>> {
    using List = std::vector<Item>;
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::SystemClass;

    static Nrbf::MemberType itemsType() {
        if constexpr (StateType<Item>::binaryType == Nrbf::BinaryType::Primitive)
            return {Nrbf::BinaryType::PrimitiveArray, StatePrimitive<Item>::type, {}};
        else if constexpr (StateType<Item>::binaryType == Nrbf::BinaryType::String)
            return {Nrbf::BinaryType::StringArray, Nrbf::PrimitiveType::None, {}};
        else
            return {Nrbf::BinaryType::ObjectArray, Nrbf::PrimitiveType::None, {}};
    }

    static const Nrbf::ClassLayout& layout() {
        static const Nrbf::ClassLayout layout{
            "System.Collections.Generic.List`1[[" + StateType<Item>::typeName() + "]]",
            {"_items", "_size", "_version"},
            {itemsType(), StateType<std::int32_t>::memberType(), StateType<std::int32_t>::memberType()},
            true,
            {}};
        return layout;
    }

    static std::string typeName() { return layout().name + StateTypeDetail::kSystemLibrary; }

    static void writeObject(StateWriter& writer, std::int32_t id, const List& value) {
        writer.classHeader(id, layout());
        writer.encoder().memberReference(writer.enqueue(&value, &writeItems));
        StateType<std::int32_t>::write(writer, writer.length(value.size()));
        StateType<std::int32_t>::write(writer, 0);
    }

    static bool readObject(StateReader& reader, const Nrbf::Object& object, List& out) {
        if (!reader.checkClass(object, layout()))
            return false;
        Nrbf::ValueCursor cursor(reader.document(), object);
        const Nrbf::Object* items = reader.claim(cursor.member(layout().memberTypes[0]));
        static const Nrbf::MemberType type = itemsType();
        Nrbf::ObjectKind kind = type.binaryType == Nrbf::BinaryType::PrimitiveArray ? Nrbf::ObjectKind::PrimitiveArray
                                : type.binaryType == Nrbf::BinaryType::StringArray  ? Nrbf::ObjectKind::StringArray
                                                                                    : Nrbf::ObjectKind::ObjectArray;
        if (!items || !reader.checkArray(*items, kind, type.primitiveType))
            return reader.failIn("_items");
        std::int32_t size = 0;
        if (!StateType<std::int32_t>::read(reader, cursor.member(layout().memberTypes[1]), size))
            return reader.failIn("_size");
        if (size < 0 || size > items->length)
            return reader.fail("a list of " + std::to_string(size) + " items in an array of " +
                               std::to_string(items->length));
        out.clear();
        out.reserve(static_cast<std::size_t>(size));
        return readItems(reader, *items, static_cast<std::size_t>(size), out);
    }

private:
    static bool readItems(StateReader& reader, const Nrbf::Object& items, std::size_t size, List& out) {
        if constexpr (StateType<Item>::binaryType == Nrbf::BinaryType::Primitive) {
            constexpr std::size_t itemSize = Nrbf::PrimitiveSize(StatePrimitive<Item>::type);
            const char* bytes = reader.document().bytesOf(items).data();
            for (std::size_t i = 0; i < size; ++i) {
                Item item{};
                std::uint64_t bits = Nrbf::ByteReader::LittleEndian(bytes + i * itemSize, itemSize);
                if (!StatePrimitive<Item>::fromBits(bits, item))
                    return reader.fail("a value out of range for its type") || reader.failAt(i);
                out.push_back(item);
            }
            return true;
        } else {
            return StateTypeDetail::ForEachItem(reader, items, size, [&](const Nrbf::Value& value) {
                Item item{};
                if (!StateType<Item>::read(reader, value, item))
                    return false;
                out.push_back(std::move(item));
                return true;
            });
        }
    }

    static void writeItems(StateWriter& writer, std::int32_t id, const void* object) {
        const List& items = *static_cast<const List*>(object);
        std::int32_t length = writer.length(items.size());
        if constexpr (StateType<Item>::binaryType == Nrbf::BinaryType::Primitive) {
            writer.encoder().arraySinglePrimitive(id, length, StatePrimitive<Item>::type);
            for (std::size_t i = 0; i < items.size(); ++i)
                StateType<Item>::write(writer, items[i]);
        } else {
            if constexpr (StateType<Item>::binaryType == Nrbf::BinaryType::String)
                writer.encoder().arraySingleString(id, length);
            else
                writer.encoder().arraySingleObject(id, length);
            writeReferencesAndNulls(writer, items);
        }
    }

    // Object or text array items: a null run for each run of null items.
    static void writeReferencesAndNulls(StateWriter& writer, const List& items) {
        std::size_t nulls = 0;
        for (std::size_t i = 0; i <= items.size(); ++i) {
            if (i < items.size() && StateType<Item>::isNull(items[i])) {
                ++nulls;
                continue;
            }
            if (nulls > 0)
                writer.encoder().nullRun(writer.length(nulls));
            nulls = 0;
            if (i < items.size())
                StateType<Item>::write(writer, items[i]);
        }
    }
};
