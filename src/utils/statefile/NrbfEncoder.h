#pragma once

#include "utils/statefile/NrbfFormat.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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
    void primitive(PrimitiveType type, std::uint64_t bits) { littleEndian(bits, PrimitiveSize(type)); }

    bool failed() const { return failed_; }
    std::string takeBytes() {
        bytes_.resize(used_);
        used_ = 0;
        return std::move(bytes_);
    }

private:
    // The small writes are inline and go to a buffer that grows geometrically and keeps its slack
    // until the bytes are taken: a file is millions of small values.
    char* grow(std::size_t count) {
        if (bytes_.size() - used_ < count)
            bytes_.resize(std::max(bytes_.size() * 2, used_ + count + 4096));
        char* at = bytes_.data() + used_;
        used_ += count;
        return at;
    }
    void put(char byte) { *grow(1) = byte; }
    void put(std::string_view text) {
        if (!text.empty())
            std::memcpy(grow(text.size()), text.data(), text.size());
    }
    void record(RecordType type) { put(static_cast<char>(type)); }
    void int32(std::int32_t value) { littleEndian(static_cast<std::uint32_t>(value), 4); }
    void littleEndian(std::uint64_t bits, std::size_t size) {
        static_assert(std::endian::native == std::endian::little, "values are copied as they lie in the file");
        std::memcpy(grow(size), &bits, size);
    }
    void arrayInfo(RecordType type, std::int32_t objectId, std::int32_t length);
    void lengthPrefixedString(std::string_view text);
    void memberTypeInfo(const ClassLayout& layout, std::int32_t libraryId);

    std::string bytes_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace Nrbf
