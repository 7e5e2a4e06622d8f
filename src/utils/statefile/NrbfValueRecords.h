#pragma once

#include "utils/statefile/ByteReader.h"
#include "utils/statefile/NrbfDocument.h"

#include <cstdint>
#include <string>

namespace Nrbf {

// The records of member values and array items that are not objects of their own: an untyped
// primitive, a typed primitive, a null, a run of nulls and a reference. The parser reads them to
// check the stream, and a ValueCursor reads them again out of a checked stream, both through these.
// A fault leaves its description in error.
namespace ValueRecords {

enum class Read : std::uint8_t { Value, OtherRecord, Fault };

// The description of a fault; out of line, so that the reads around it stay small.
[[gnu::cold]] bool Fail(std::string& error, std::string what);
[[gnu::cold]] bool Truncated(std::string& error);
// A failed read of a record, whose fault is described.
inline Read Fault(bool) { return Read::Fault; }

// Inline: a file is mostly primitive members.
inline bool Primitive(ByteReader& in, PrimitiveType type, Value& value, std::string& error) {
    value.kind = Value::Kind::Primitive;
    value.primitiveType = type;
    if (!in.littleEndian(PrimitiveSize(type), value.bits))
        return Truncated(error);
    return type != PrimitiveType::Boolean || value.bits <= 1 || Fail(error, "a boolean is neither 0 nor 1");
}

bool ReadPrimitiveType(ByteReader& in, PrimitiveType& type, std::string& error);

// The value of a record whose type byte has been read; OtherRecord, with nothing more read, for an
// object or library record. Referenced ids are checked to lie below streamSize. Inline: most of a
// file's records are values.
inline Read Simple(ByteReader& in, std::uint8_t recordType, bool inArray, std::size_t streamSize, Value& value,
                   std::string& error) {
    switch (static_cast<RecordType>(recordType)) {
    case RecordType::ObjectNull: value.kind = Value::Kind::Null; return Read::Value;
    case RecordType::MemberReference:
        if (!in.int32(value.idOrCount))
            return Fault(Truncated(error));
        // A stream of n bytes holds fewer than n objects, so ids numbered from 1 stay below n.
        if (value.idOrCount <= 0 || static_cast<std::size_t>(value.idOrCount) >= streamSize)
            return Fault(Fail(error, "a reference to id of " + std::to_string(value.idOrCount)));
        value.kind = Value::Kind::Reference;
        return Read::Value;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple: {
        if (!inArray)
            return Fault(Fail(error, "a null run outside an array"));
        std::int32_t count = 0;
        if (recordType == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
            std::uint8_t small = 0;
            if (!in.byte(small))
                return Fault(Truncated(error));
            count = small;
        } else if (!in.int32(count)) {
            return Fault(Truncated(error));
        }
        if (count <= 0)
            return Fault(Fail(error, "a null run of " + std::to_string(count)));
        value.kind = Value::Kind::NullRun;
        value.idOrCount = count;
        return Read::Value;
    }
    case RecordType::MemberPrimitiveTyped: {
        PrimitiveType type = PrimitiveType::None;
        return ReadPrimitiveType(in, type, error) && Primitive(in, type, value, error) ? Read::Value : Read::Fault;
    }
    default: break;
    }
    return Read::OtherRecord;
}

}  // namespace ValueRecords

// Reads back, in stream order, the member values of a class object or the items of an object or
// text array of a parsed document. An object written inline among them is given as a reference to
// it and stepped over. The stream was checked by the parser: nothing here can fail.
class ValueCursor {
public:
    ValueCursor(const Document& document, const Object& object) : document_(document), in_(document.bytes) {
        in_.seek(object.begin);
    }

    // The next member value, declared of type.
    Value member(const MemberType& type) {
        return type.binaryType == BinaryType::Primitive ? primitive(type.primitiveType) : record();
    }
    // The next member value, declared of primitive type.
    Value primitive(PrimitiveType type) {
        Value value;
        value.kind = Value::Kind::Primitive;
        value.primitiveType = type;
        in_.littleEndian(PrimitiveSize(type), value.bits);
        return value;
    }
    // The next array item; a run of nulls is one item.
    Value item() { return record(); }

private:
    Value record() {
        std::uint8_t recordType = 0;
        in_.byte(recordType);
        Value value;
        if (ValueRecords::Simple(in_, recordType, true, document_.bytes.size(), value, error_) == ValueRecords::Read::Value)
            return value;
        return otherRecord(recordType);
    }
    // A library record before the value, or an object written inline.
    Value otherRecord(std::uint8_t recordType);

    const Document& document_;
    ByteReader in_;
    // Never set: the parser has read the same records.
    std::string error_;
};

}  // namespace Nrbf
