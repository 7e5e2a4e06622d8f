#pragma once

#include "utils/statefile/NrbfFormat.h"

#include <cstdint>

namespace Nrbf {

// One member value or array item as the stream gives it.
struct Value {
    // Inline: an object record written in the value's place, whose type byte and id have been read;
    // its reader reads the rest of it next. Text: a text written here or earlier.
    enum class Kind : std::uint8_t { Null, NullRun, Primitive, Reference, Text, Inline };
    Kind kind = Kind::Null;
    PrimitiveType primitiveType = PrimitiveType::None;
    std::uint8_t recordType = 0;
    // The object id (also of a text and of an inline object), or the number of nulls of a run.
    std::int32_t idOrCount = 0;
    // A primitive's little-endian bytes, widened; a text's first byte and length in the stream.
    std::uint64_t bits = 0;
};

// An object record whose type byte and id have been read.
struct ObjectStart {
    std::uint8_t recordType = 0;
    std::int32_t id = 0;
};

// What an array record says of itself.
struct ArrayHeader {
    RecordType recordType = RecordType::ArraySingleObject;
    PrimitiveType elementType = PrimitiveType::None;
    std::int32_t length = 0;
};

}  // namespace Nrbf
