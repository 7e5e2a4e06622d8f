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
    Encoder() = default;
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void header(std::int32_t rootId);
    void library(std::int32_t libraryId, std::string_view name);
    // A class record with its metadata: a system class, or a class of the given library.
    void classWithMembersAndTypes(std::int32_t objectId, const ClassLayout& layout, std::int32_t libraryId);
    void classWithId(std::int32_t objectId, std::int32_t metadataId) {
        recordWith(RecordType::ClassWithId, objectId, metadataId);
    }
    void objectString(std::int32_t objectId, std::string_view text);
    // Inline, with the untyped primitives: most of a file.
    [[gnu::always_inline]] void memberReference(std::int32_t idRef) { recordWith(RecordType::MemberReference, idRef); }
    [[gnu::always_inline]] void objectNull() { record(RecordType::ObjectNull); }
    // One record for a run of nulls in an array: ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple.
    void nullRun(std::int32_t count);
    void memberPrimitiveTyped(PrimitiveType type, std::uint64_t bits);
    void arraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type) {
        recordWith(RecordType::ArraySinglePrimitive, objectId, length);
        put(static_cast<char>(type));
    }
    void arraySingleObject(std::int32_t objectId, std::int32_t length) {
        recordWith(RecordType::ArraySingleObject, objectId, length);
    }
    void arraySingleString(std::int32_t objectId, std::int32_t length) {
        recordWith(RecordType::ArraySingleString, objectId, length);
    }
    void messageEnd();

    // An untyped primitive value: the low PrimitiveSize(type) bytes of bits, little-endian.
    [[gnu::always_inline]] void primitive(PrimitiveType type, std::uint64_t bits) {
        littleEndian(bits, PrimitiveSize(type));
    }

    bool failed() const { return failed_; }
    // The bytes of the longest length-prefixed string appended (a text, a class or member name).
    std::size_t longestString() const { return longestString_; }
    // Starts again with no records, keeping the buffer's room.
    void clear() {
        at_ = begin_;
        failed_ = false;
        longestString_ = 0;
    }
    // The records appended so far.
    std::string_view bytes() const { return {begin_, static_cast<std::size_t>(at_ - begin_)}; }

private:
    // The small writes are inline and go to a buffer that grows geometrically and is never filled
    // with zeros first: a file is millions of small values.
    [[gnu::always_inline]] char* grow(std::size_t count) {
        if (static_cast<std::size_t>(end_ - at_) < count) [[unlikely]]
            reallocate(count);
        char* at = at_;
        at_ += count;
        return at;
    }
    // Makes room for count more bytes.
    void reallocate(std::size_t count);
    [[gnu::always_inline]] void put(char byte) { *grow(1) = byte; }
    void put(std::string_view text) {
        if (!text.empty())
            std::memcpy(grow(text.size()), text.data(), text.size());
    }
    [[gnu::always_inline]] void record(RecordType type) { put(static_cast<char>(type)); }
    // A record type and one or two 32-bit values, in one step.
    [[gnu::always_inline]] void recordWith(RecordType type, std::int32_t value) {
        char* at = grow(5);
        at[0] = static_cast<char>(type);
        store(at + 1, value);
    }
    [[gnu::always_inline]] void recordWith(RecordType type, std::int32_t first, std::int32_t second) {
        char* at = grow(9);
        at[0] = static_cast<char>(type);
        store(at + 1, first);
        store(at + 5, second);
    }
    static void store(char* at, std::int32_t value) {
        static_assert(std::endian::native == std::endian::little, "values are copied as they lie in the file");
        std::memcpy(at, &value, 4);
    }
    void int32(std::int32_t value) { store(grow(4), value); }
    [[gnu::always_inline]] void littleEndian(std::uint64_t bits, std::size_t size) {
        static_assert(std::endian::native == std::endian::little, "values are copied as they lie in the file");
        char* at = grow(size);
        // Copies of a fixed size compile to single stores; a copy of a variable size is a call.
        switch (size) {
            case 1:
                *at = static_cast<char>(bits);
                break;
            case 2:
                std::memcpy(at, &bits, 2);
                break;
            case 4:
                std::memcpy(at, &bits, 4);
                break;
            case 8:
                std::memcpy(at, &bits, 8);
                break;
            default:
                std::memcpy(at, &bits, size);
                break;
        }
    }
    void lengthPrefixedString(std::string_view text);
    void memberTypeInfo(const ClassLayout& layout, std::int32_t libraryId);

    char* begin_ = nullptr;
    char* at_ = nullptr;
    char* end_ = nullptr;
    bool failed_ = false;
    std::size_t longestString_ = 0;
};

}  // namespace Nrbf
