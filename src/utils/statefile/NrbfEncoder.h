#pragma once

#include "utils/statefile/NrbfFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Nrbf {

// Appends MS-NRBF records to a byte buffer, one call per record (or per untyped primitive value,
// which has no record header). It knows the byte layout only: which records follow which is the
// caller's business. Texts longer than the format allows mark the encoder failed.
class Encoder {
public:
    void header(std::int32_t rootId);
    void library(std::int32_t libraryId, std::string_view name);
    // A class record with its metadata: a system class, or a class of the given library.
    void classWithMembersAndTypes(std::int32_t objectId, const ClassLayout& layout, std::int32_t libraryId);
    void classWithId(std::int32_t objectId, std::int32_t metadataId);
    void objectString(std::int32_t objectId, std::string_view text);
    void memberReference(std::int32_t idRef);
    void objectNull();
    // One record for a run of nulls in an array: ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple.
    void nullRun(std::int32_t count);
    void memberPrimitiveTyped(PrimitiveType type, std::uint64_t bits);
    void arraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type);
    void arraySingleObject(std::int32_t objectId, std::int32_t length);
    void arraySingleString(std::int32_t objectId, std::int32_t length);
    void messageEnd();

    // An untyped primitive value: the low PrimitiveSize(type) bytes of bits, little-endian.
    void primitive(PrimitiveType type, std::uint64_t bits);

    bool failed() const { return failed_; }
    const std::string& bytes() const { return bytes_; }
    std::string takeBytes() { return std::move(bytes_); }

private:
    void record(RecordType type);
    void arrayInfo(RecordType type, std::int32_t objectId, std::int32_t length);
    void int32(std::int32_t value);
    void littleEndian(std::uint64_t bits, std::size_t size);
    void lengthPrefixedString(std::string_view text);
    void memberTypeInfo(const ClassLayout& layout, std::int32_t libraryId);

    std::string bytes_;
    bool failed_ = false;
};

}  // namespace Nrbf
