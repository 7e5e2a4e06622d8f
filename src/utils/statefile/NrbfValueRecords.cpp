#include "utils/statefile/NrbfValueRecords.h"

#include <utility>

namespace Nrbf {
namespace ValueRecords {

bool Fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

bool Truncated(std::string& error) { return Fail(error, "the file ends inside a record"); }

bool ReadPrimitiveType(ByteReader& in, PrimitiveType& type, std::string& error) {
    std::uint8_t value = 0;
    if (!in.byte(value))
        return Truncated(error);
    if (PrimitiveSize(static_cast<PrimitiveType>(value)) == 0)
        return Fail(error, "unsupported primitive type " + std::to_string(value));
    type = static_cast<PrimitiveType>(value);
    return true;
}

}  // namespace ValueRecords

Value ValueCursor::otherRecord(std::uint8_t recordType) {
    std::int32_t id = 0;
    in_.int32(id);
    if (recordType == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        // The library's name, already read by the parser, and then the value.
        std::uint32_t length = 0;
        bool malformed = false;
        std::string_view name;
        in_.stringLength(length, malformed);
        in_.take(length, name);
        return record();
    }
    // An object record, whose id comes first in every kind of them.
    Value value;
    value.kind = Value::Kind::Reference;
    value.idOrCount = id;
    in_.seek(document_.find(id)->end);
    return value;
}

}  // namespace Nrbf
