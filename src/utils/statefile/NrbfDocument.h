#pragma once

#include "utils/statefile/NrbfFormat.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace Nrbf {

// One member value or array item as the file holds it. Objects are always reached through their
// id, also those the file wrote inline.
struct Value {
    enum class Kind : std::uint8_t { Null, NullRun, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitiveType = PrimitiveType::None;
    // The referenced object id, or the number of nulls of a run.
    std::int32_t idOrCount = 0;
    // A primitive's little-endian bytes, widened.
    std::uint64_t bits = 0;
};

enum class ObjectKind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray, StringArray };

// Where an object lies in the file. Its values are not kept: a ValueCursor reads them again from
// the file's bytes when the object is bound, which costs less than keeping a copy of each.
struct Object {
    ObjectKind kind = ObjectKind::Class;
    PrimitiveType elementType = PrimitiveType::None;
    std::int32_t id = 0;
    std::int32_t length = 0;
    // The first byte of a class's member values, of an array's items, or of a string's UTF-8 bytes,
    // and the byte after the object's record with the objects written inside it.
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    const ClassLayout* layout = nullptr;
};

// The whole object graph of one file, parsed and checked record by record but not yet bound to the
// game's types. Views into the file's bytes, which must outlive it.
struct Document {
    std::string_view bytes;
    std::int32_t rootId = 0;
    std::deque<ClassLayout> layouts;
    std::vector<Object> objects;
    // For each id, 1 + the index of its object, or 0. Ids are positive and below the file's size.
    std::vector<std::uint32_t> indexById;

    const Object* find(std::int32_t id) const {
        if (id <= 0 || static_cast<std::size_t>(id) >= indexById.size() || indexById[static_cast<std::size_t>(id)] == 0)
            return nullptr;
        return &objects[indexById[static_cast<std::size_t>(id)] - 1];
    }

    // A string's UTF-8 bytes, or the raw items of a primitive array.
    std::string_view bytesOf(const Object& object) const {
        return bytes.substr(object.begin, object.end - object.begin);
    }
};

}  // namespace Nrbf
