#pragma once

#include "utils/OrderedMap.h"
#include "utils/statefile/StatePrimitiveTypes.h"
#include "utils/statefile/StateType.h"

#include <cstdint>
#include <string>

// A dictionary is the system class of the generic dictionary: a version number, the pair count and
// an object array of key-value pairs, each written in place as a small system class of its own.
// Reading keeps the file's order and refuses a key given twice.
template <StateSerializable Key, StateSerializable Mapped>
struct StateType<OrderedMap<Key, Mapped>> : StateObjectType<OrderedMap<Key, Mapped>> {
    using Map = OrderedMap<Key, Mapped>;
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::SystemClass;

    static std::string arguments() {
        return "[[" + StateType<Key>::typeName() + "],[" + StateType<Mapped>::typeName() + "]]";
    }

    static const Nrbf::ClassLayout& layout() {
        static const Nrbf::ClassLayout layout{
            "System.Collections.Generic.Dictionary`2" + arguments(),
            {"Version", "HashSize", "KeyValuePairs"},
            {StateType<std::int32_t>::memberType(), StateType<std::int32_t>::memberType(),
             {Nrbf::BinaryType::ObjectArray, Nrbf::PrimitiveType::None, {}}},
            true,
            {}};
        return layout;
    }

    static const Nrbf::ClassLayout& pairLayout() {
        static const Nrbf::ClassLayout layout{"System.Collections.Generic.KeyValuePair`2" + arguments(),
                                              {"key", "value"},
                                              {StateType<Key>::memberType(), StateType<Mapped>::memberType()},
                                              true,
                                              {}};
        return layout;
    }

    static std::string typeName() { return layout().name + StateTypeDetail::kSystemLibrary; }

    static void writeObject(StateWriter& writer, std::int32_t id, const Map& value) {
        writer.classHeader(id, layout());
        StateType<std::int32_t>::write(writer, 0);
        StateType<std::int32_t>::write(writer, writer.length(value.size()));
        writer.encoder().memberReference(writer.enqueue(&value, &writePairs));
    }

    static bool readObject(StateReader& reader, const Nrbf::Object& object, Map& out) {
        if (!reader.checkClass(object, layout()))
            return false;
        Nrbf::ValueCursor cursor(reader.document(), object);
        cursor.member(layout().memberTypes[0]);
        cursor.member(layout().memberTypes[1]);
        const Nrbf::Object* pairs = reader.claim(cursor.member(layout().memberTypes[2]));
        if (!pairs || !reader.checkArray(*pairs, Nrbf::ObjectKind::ObjectArray, Nrbf::PrimitiveType::None))
            return reader.failIn("KeyValuePairs");
        if (static_cast<std::size_t>(pairs->length) > reader.limits().maxDictionaryEntries)
            return reader.fail("a dictionary of " + std::to_string(pairs->length) + " pairs");
        out.clear();
        return StateTypeDetail::ForEachItem(reader, *pairs, static_cast<std::size_t>(pairs->length),
                                            [&](const Nrbf::Value& value) {
                                                const Nrbf::Object* pair = reader.claim(value);
                                                if (!pair || !reader.enter())
                                                    return false;
                                                bool read = readPair(reader, *pair, out);
                                                reader.leave();
                                                return read;
                                            }) ||
               reader.failIn("KeyValuePairs");
    }

private:
    static void writePairs(StateWriter& writer, std::int32_t id, const void* object) {
        const Map& map = *static_cast<const Map*>(object);
        writer.encoder().arraySingleObject(id, writer.length(map.size()));
        for (const auto& [key, mapped] : map) {
            writer.classHeader(writer.newId(), pairLayout());
            StateType<Key>::write(writer, key);
            StateType<Mapped>::write(writer, mapped);
        }
    }

    static bool readPair(StateReader& reader, const Nrbf::Object& pair, Map& out) {
        if (!reader.checkClass(pair, pairLayout()))
            return false;
        Nrbf::ValueCursor cursor(reader.document(), pair);
        Key key{};
        Mapped mapped{};
        if (!StateType<Key>::read(reader, cursor.member(pairLayout().memberTypes[0]), key))
            return reader.failIn("key");
        if (out.contains(key))
            return reader.fail("a key given twice");
        if (!StateType<Mapped>::read(reader, cursor.member(pairLayout().memberTypes[1]), mapped))
            return reader.failIn("value");
        out.insert_or_assign(key, std::move(mapped));
        return true;
    }
};
