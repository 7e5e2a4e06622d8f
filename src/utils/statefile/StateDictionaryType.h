/*
 * Writes and reads a map in two steps, because the pairs form an array of their own. writeObject
 * puts down the dictionary's members and queues writePairs for the array; readClass takes the
 * members and hands the array to readPairs, which passes each pair to readPair and
 * readKeyAndValue. The steps share only an untyped pointer to the map, so the map has to stay
 * where it is until the last of them has run.
 */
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

    // Both layouts take their type arguments from here, so a dictionary and its pairs cannot
    // disagree. Each argument is a full type name, library included, in brackets of its own: for
    // int32_t to bool, System.Int32 comes first and System.Boolean second.
    static std::string arguments() {
        return "[[" + StateType<Key>::typeName() + "],[" + StateType<Mapped>::typeName() + "]]";
    }

    static const Nrbf::ClassLayout& layout() {
        static const Nrbf::ClassLayout layout{"System.Collections.Generic.Dictionary`2" + arguments(),
                                              {"Version", "HashSize", "KeyValuePairs"},
                                              {StateType<std::int32_t>::memberType(),
                                               StateType<std::int32_t>::memberType(),
                                               {Nrbf::BinaryType::ObjectArray, Nrbf::PrimitiveType::None, {}}},
                                              true,
                                              {}};
        return layout;
    }

    static const Nrbf::ClassLayout& pairLayout() {
        // The order of the member types matters: readKeyAndValue takes index 0 for the key and
        // index 1 for the value.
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
        // The values follow the order of layout(): a version of 0, the count, then the reference
        // to the array of pairs.
        StateType<std::int32_t>::write(writer, 0);
        StateType<std::int32_t>::write(writer, writer.length(value.size()));
        writer.encoder().memberReference(writer.enqueue(&value, &writePairs));
    }

    static bool readClass(StateReader& reader, const StateReader::FoundClass& found, Map& out) {
        if (!reader.bind(found, layout()))
            return false;
        Nrbf::Parser& parser = reader.parser();
        // Version and HashSize are read only to get past them; the number of pairs comes from the
        // array's own length in readPairs.
        Nrbf::Value version, hashSize, pairs;
        if (!parser.primitive(Nrbf::PrimitiveType::Int32, version) ||
            !parser.primitive(Nrbf::PrimitiveType::Int32, hashSize) || !parser.value(pairs))
            return false;
        StateReader::At at(reader, "KeyValuePairs");
        return reader.held(pairs, &out, &readPairs);
    }

private:
    static void writePairs(StateWriter& writer, std::int32_t id, const void* object) {
        const Map& map = *static_cast<const Map*>(object);
        writer.encoder().arraySingleObject(id, writer.pairsLength(map.size()));
        for (const auto& [key, mapped] : map) {
            // A pair is an object of its own to the reader.
            if (!writer.enter())
                return;
            // The pair is written in place, so its new id goes into its own header and no
            // reference to it is written here.
            writer.classHeader(writer.newId(), pairLayout());
            StateType<Key>::write(writer, key);
            StateType<Mapped>::write(writer, mapped);
            writer.leave();
        }
    }

    static bool readPairs(StateReader& reader, void* out, const Nrbf::ObjectStart& start, std::int32_t) {
        Map& map = *static_cast<Map*>(out);
        Nrbf::ArrayHeader array;
        if (!reader.checkArray(start, Nrbf::RecordType::ArraySingleObject, Nrbf::PrimitiveType::None, array))
            return false;
        // Checked before reserve, so that a count in the file cannot claim room past the limit:
        // with the default limits 2048 pairs pass and 2049 fail.
        if (static_cast<std::size_t>(array.length) > reader.limits().maxDictionaryEntries)
            return reader.fail("a dictionary of " + std::to_string(array.length) + " pairs");
        map.clear();
        // Room for every pair at once: a value whose object comes later is read into its place then.
        map.reserve(static_cast<std::size_t>(array.length));
        StateReader::At at(reader);
        return reader.parser().forEachItem(array, [&](const Nrbf::Value& pair, std::size_t index) {
            at.to(index);
            return reader.held(pair, &map, &readPair);
        });
    }

    static bool readPair(StateReader& reader, void* out, const Nrbf::ObjectStart& start, std::int32_t) {
        static_assert(StateType<Key>::binaryType == Nrbf::BinaryType::Primitive ||
                          StateType<Key>::binaryType == Nrbf::BinaryType::String,
                      "a key is known as its pair is read");
        Map& map = *static_cast<Map*>(out);
        if (!reader.enter())
            return false;
        // The result is held until leave has run, so a failed pair gives its level back too; only
        // a refused enter goes without leave.
        const bool read = reader.checkClass(start, pairLayout()) && readKeyAndValue(reader, map);
        reader.leave();
        return read;
    }

    static bool readKeyAndValue(StateReader& reader, Map& map) {
        Key key{};
        Nrbf::Value value;
        {
            StateReader::At at(reader, "key");
            if (!reader.parser().member(pairLayout().memberTypes[0], value) ||
                !StateType<Key>::read(reader, value, key))
                return false;
        }
        // Has to come before append, which moves the key away. Keys 1, 2, 1 fail at the third
        // pair, with two entries already in the map.
        if (map.contains(key))
            return reader.fail("a key given twice");
        // An empty value goes in first, so that the real one is read straight into the last entry.
        // Read into a local and moved in afterwards, a value whose object comes later would be
        // filled at the wrong address.
        map.append(std::move(key), Mapped{});
        StateReader::At at(reader, "value");
        return reader.parser().member(pairLayout().memberTypes[1], value) &&
               StateType<Mapped>::read(reader, value, std::prev(map.end())->second);
    }
};
