/*
 * Builds the larger MS-NRBF records in a growing buffer, composing each from the small inline
 * writes of the class. Every write reserves its room through grow, which calls reallocate when too
 * little is left between at_ and end_. The order of records is not checked here, nor whether a
 * library or metadata id was written earlier. A text that is too long is left out and sets
 * failed_, so failed() has to be asked before the bytes are used.
 */
#include "utils/statefile/NrbfEncoder.h"

#include "engine/Debug.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace Nrbf {

Encoder::~Encoder() {
    // The buffer comes from realloc, so free has to release it.
    std::free(begin_);
}

void Encoder::reallocate(std::size_t count) {
    const auto used = static_cast<std::size_t>(at_ - begin_);
    // Doubling keeps regrowth rare, and the added 65536 bytes spare the first small writes: an
    // empty encoder asked for 5 bytes gets 65541.
    const std::size_t capacity = std::max(static_cast<std::size_t>(end_ - begin_) * 2, used + count + 65536);
    // A large block grows by remapping its pages, without a copy.
    auto* bytes = static_cast<char*>(std::realloc(begin_, capacity));
    // A failed realloc leaves the old block alone, so the three pointers still hold when this
    // throws.
    if (!bytes)
        throw std::bad_alloc();
    begin_ = bytes;
    at_ = bytes + used;
    end_ = bytes + capacity;
}

void Encoder::header(std::int32_t rootId) {
    record(RecordType::SerializationHeader);
    int32(rootId);
    int32(-1);  // no header objects
    int32(1);   // major version
    int32(0);   // minor version
}

void Encoder::library(std::int32_t libraryId, std::string_view name) {
    record(RecordType::BinaryLibrary);
    int32(libraryId);
    lengthPrefixedString(name);
}

void Encoder::classWithMembersAndTypes(std::int32_t objectId, const ClassLayout& layout, std::int32_t libraryId) {
    record(layout.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    int32(objectId);
    lengthPrefixedString(layout.name);
    int32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string& name : layout.memberNames)
        lengthPrefixedString(name);
    memberTypeInfo(layout, libraryId);
    if (!layout.system)
        int32(libraryId);
}

void Encoder::memberTypeInfo(const ClassLayout& layout, std::int32_t libraryId) {
    // All type bytes come first, then the extra data of those types that have some, in the same
    // member order.
    for (const MemberType& type : layout.memberTypes)
        put(static_cast<char>(type.binaryType));
    for (const MemberType& type : layout.memberTypes) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                put(static_cast<char>(type.primitiveType));
                break;
            case BinaryType::SystemClass:
                lengthPrefixedString(type.className);
                break;
            case BinaryType::Class:
                lengthPrefixedString(type.className);
                int32(libraryId);
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
        }
    }
}

void Encoder::objectString(std::int32_t objectId, std::string_view text) {
    recordWith(RecordType::BinaryObjectString, objectId);
    lengthPrefixedString(text);
}

void Encoder::nullRun(std::int32_t count) {
    // count has to be at least 1, since the parser refuses a run of 0. A run of 255 takes 2 bytes,
    // one of 256 takes 5.
    if (count == 1) {
        objectNull();
    } else if (count < 256) {
        record(RecordType::ObjectNullMultiple256);
        put(static_cast<char>(count));
    } else {
        record(RecordType::ObjectNullMultiple);
        int32(count);
    }
}

void Encoder::memberPrimitiveTyped(PrimitiveType type, std::uint64_t bits) {
    record(RecordType::MemberPrimitiveTyped);
    put(static_cast<char>(type));
    primitive(type, bits);
}

void Encoder::messageEnd() {
    record(RecordType::MessageEnd);
}

void Encoder::lengthPrefixedString(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        Debug::LogError("State file: a text of " + std::to_string(text.size()) + " bytes is too long to write");
        failed_ = true;
        return;
    }
    longestString_ = std::max(longestString_, text.size());
    // The length in bytes, seven bits at a time, low bits first; the high bit says more follow.
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so an empty text still gets its zero length byte.
    do {
        auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        put(static_cast<char>(length != 0 ? (low | 0x80) : low));
    } while (length != 0);
    put(text);
}

}  // namespace Nrbf
