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

    // The items array follows the list in the stream; the list says how many of its items it holds.
    static bool readClass(StateReader& reader, const StateReader::FoundClass& found, List& out) {
        if (!reader.bind(found, layout()))
            return false;
        Nrbf::Parser& parser = reader.parser();
        Nrbf::Value items, size, version;
        if (!parser.value(items))
            return false;
        StateReader::At at(reader, "_items");
        // Its item count comes after it.
        if (items.kind == Nrbf::Value::Kind::Inline)
            return reader.fail("a list's items are written inside the list");
        if (!parser.primitive(Nrbf::PrimitiveType::Int32, size) ||
            !parser.primitive(Nrbf::PrimitiveType::Int32, version))
            return false;
        return reader.held(items, &out, &readItems, static_cast<std::int32_t>(static_cast<std::uint32_t>(size.bits)));
    }

private:
    static constexpr bool kPrimitiveItems = StateType<Item>::binaryType == Nrbf::BinaryType::Primitive;
    // Room made for the items before they are read: the items of a list longer than the bytes that
    // remain would have to be runs of nulls, which only a damaged file holds in such numbers. A list
    // of more items than this is read only when they are not.
    static constexpr std::size_t kMostItemsWithoutBytes = (std::size_t{1} << 20) / sizeof(Item);

    static bool readItems(StateReader& reader, void* out, const Nrbf::ObjectStart& start, std::int32_t count) {
        List& list = *static_cast<List*>(out);
        Nrbf::ArrayHeader array;
        static const Nrbf::MemberType type = itemsType();
        const Nrbf::RecordType kind =
            type.binaryType == Nrbf::BinaryType::PrimitiveArray ? Nrbf::RecordType::ArraySinglePrimitive
            : type.binaryType == Nrbf::BinaryType::StringArray  ? Nrbf::RecordType::ArraySingleString
                                                                : Nrbf::RecordType::ArraySingleObject;
        if (!reader.checkArray(start, kind, type.primitiveType, array))
            return false;
        if (count < 0 || count > array.length)
            return reader.fail("a list of " + std::to_string(count) + " items in an array of " +
                               std::to_string(array.length));
        const auto size = static_cast<std::size_t>(count);
        Nrbf::Parser& parser = reader.parser();
        list.clear();
        if constexpr (kPrimitiveItems) {
            constexpr std::size_t itemSize = Nrbf::PrimitiveSize(StatePrimitive<Item>::type);
            std::string_view bytes;
            if (!parser.primitiveItems(array, bytes))
                return false;
            list.reserve(size);
            for (std::size_t i = 0; i < size; ++i) {
                Item item{};
                if (!StatePrimitive<Item>::fromBits(
                        Nrbf::ByteReader::LittleEndian(bytes.data() + i * itemSize, itemSize), item)) {
                    StateReader::At at(reader);
                    at.to(i);
                    return reader.failOutOfRange();
                }
                list.push_back(item);
            }
            return true;
        } else {
            if (size > parser.remaining() && size > kMostItemsWithoutBytes)
                return reader.fail("a list of " + std::to_string(size) + " items in the last " +
                                   std::to_string(parser.remaining()) + " bytes");
            // Made at once and read in place: an item whose object comes later is read into its place then.
            list.resize(size);
            StateReader::At at(reader);
            return parser.forEachItem(array, [&](const Nrbf::Value& item, std::size_t index) {
                if (index >= size)
                    return reader.skip(item);
                at.to(index);
                return StateType<Item>::read(reader, item, list[index]);
            });
        }
    }

    static void writeItems(StateWriter& writer, std::int32_t id, const void* object) {
        const List& items = *static_cast<const List*>(object);
        std::int32_t length = writer.arrayLength(items.size());
        if constexpr (StateType<Item>::binaryType == Nrbf::BinaryType::Primitive) {
            writer.encoder().arraySinglePrimitive(id, length, StatePrimitive<Item>::type);
            for (std::size_t i = 0; i < items.size(); ++i)
                StateType<Item>::write(writer, items[i]);
        } else {
            if constexpr (StateType<Item>::binaryType == Nrbf::BinaryType::String)
                writer.encoder().arraySingleString(id, length);
            else
                writer.encoder().arraySingleObject(id, length);
            if (items.size() > kMostItemsWithoutBytes)
                writer.needsAByteAnItem(items.size());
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
