#pragma once

#include "utils/statefile/ByteReader.h"
#include "utils/statefile/NrbfDocument.h"
#include "utils/statefile/NrbfValueRecords.h"
#include "utils/statefile/StateFileLimits.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Nrbf {

// The strict reader of one MS-NRBF stream: the serialization header, then class, array, string and
// library records up to the message end, and nothing after it. Every length, count and id is
// checked against the bytes that remain and against the limits before it is used; the first fault
// stops the parse and is described by error(). The document keeps where each object lies, not its
// values.
class Parser {
public:
    Parser(std::string_view bytes, const StateFileLimits& limits);

    bool parse(Document& document);
    const std::string& error() const { return error_; }

private:
    bool fail(std::string_view what);
    bool truncated();

    bool header();
    bool library();
    bool objectRecord(std::uint8_t recordType, int depth, std::int32_t& id);
    bool classRecord(std::uint8_t recordType, int depth, std::int32_t& id);
    bool classInfo(ClassLayout& layout, std::int32_t& id);
    bool memberTypeInfo(ClassLayout& layout);
    bool stringRecord(std::int32_t& id);
    bool primitiveArray(std::int32_t& id);
    bool itemArray(std::uint8_t recordType, int depth, std::int32_t& id);
    // Checks a member value or array item record, an object written inline included.
    bool valueRecord(int depth, bool inArray, Value& value);
    // Inline: a file is mostly primitive members.
    bool primitiveValue(PrimitiveType type, Value& value) {
        return ValueRecords::Primitive(in_, type, value, valueError_) || fail(valueError_);
    }
    bool primitiveType(PrimitiveType& type);
    bool text(std::string_view& out);
    bool objectId(std::int32_t& id);
    // A stream of n bytes holds fewer than n objects, so ids numbered from 1 stay below n.
    bool checkId(std::int32_t id, std::string_view what) {
        return (id > 0 && static_cast<std::size_t>(id) < size_) || failId(id, what);
    }
    bool failId(std::int32_t id, std::string_view what);
    bool arrayLength(std::int32_t& length);
    bool countElements(std::size_t count);
    std::size_t addObject(const Object& object);

    ByteReader in_;
    const StateFileLimits& limits_;
    std::size_t size_;
    Document* document_ = nullptr;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::size_t elements_ = 0;
    std::string error_;
    std::string valueError_;
};

}  // namespace Nrbf
