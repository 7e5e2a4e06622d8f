#pragma once

#include "utils/statefile/ByteReader.h"
#include "utils/statefile/NrbfValue.h"
#include "utils/statefile/StateFileLimits.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Nrbf {

// The strict reader of one MS-NRBF stream, a record or a value at a time, front to back: the
// serialization header, then object and library records up to the message end, and nothing after
// it. The caller says what comes next (a member value of a declared type, an array item, the rest
// of an object record) or skips an object it has no use for. Every length, count and id is checked
// against the bytes that remain and against the limits before it is used; the first fault stops
// the read and is described by error().
class Parser {
public:
    Parser() = default;
    Parser(std::string_view bytes, const StateFileLimits& limits) { start(bytes, limits); }
    // Starts on another stream, keeping the room the tables grew to.
    void start(std::string_view bytes, const StateFileLimits& limits);

    bool header(std::int32_t& rootId);
    // The next object record of the top level, its type byte and id read (and a text read whole);
    // end is set instead at the message end record, which must close the stream.
    bool nextObject(ObjectStart& start, bool& end);

    // The rest of a class record's header, whose record type must be one of a class. Its layout
    // lives as long as the parser and is numbered from 0 in the order the stream gives them. Null
    // on a fault.
    const ClassLayout* classHeader(const ObjectStart& start, std::uint32_t& layoutIndex);
    static bool IsClassRecord(std::uint8_t recordType) {
        return recordType == static_cast<std::uint8_t>(RecordType::ClassWithId) ||
               recordType == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes) ||
               recordType == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes);
    }
    // The rest of an array record's header, whose record type must be one of an array.
    bool arrayHeader(const ObjectStart& start, ArrayHeader& header) {
        header.recordType = static_cast<RecordType>(start.recordType);
        header.elementType = PrimitiveType::None;
        if (!arrayLength(header.length))
            return false;
        return header.recordType != RecordType::ArraySinglePrimitive || primitiveType(header.elementType);
    }

    // The next member value of a class record, declared of type. Inline: a file is mostly primitive
    // members.
    bool member(const MemberType& type, Value& value) {
        return type.binaryType == BinaryType::Primitive ? primitive(type.primitiveType, value) : record(false, value);
    }
    // The next value of a member or item declared of another type than a primitive.
    bool value(Value& value) { return record(false, value); }
    [[gnu::always_inline]] bool primitive(PrimitiveType type, Value& value) {
        value.kind = Value::Kind::Primitive;
        value.primitiveType = type;
        return primitiveBits(type, value.bits);
    }
    // The same, its little-endian bytes alone.
    [[gnu::always_inline]] bool primitiveBits(PrimitiveType type, std::uint64_t& bits) {
        if (!in_.littleEndian(PrimitiveSize(type), bits))
            return truncated();
        return type != PrimitiveType::Boolean || bits <= 1 || fail("a boolean is neither 0 nor 1");
    }
    // The items of an object or text array, each null of a run given as a null of its own.
    template <typename Visit>
    bool forEachItem(const ArrayHeader& array, Visit&& visit);
    // The items of a primitive array, as they lie in the stream.
    bool primitiveItems(const ArrayHeader& array, std::string_view& items);

    // The rest of an object record, and the objects written inside it, checked and dropped.
    bool skip(const ObjectStart& start, int depth);
    // The member values of a class record whose header was read.
    bool skipMembers(const ClassLayout& layout, int depth);
    bool skip(const Value& value, int depth) {
        return value.kind != Value::Kind::Inline || skip(ObjectStart{value.recordType, value.idOrCount}, depth + 1);
    }

    std::string_view text(const Value& value) const {
        return bytes().substr(static_cast<std::size_t>(value.bits >> 32), static_cast<std::uint32_t>(value.bits));
    }
    // Whether id names an object (a text included) read already.
    bool isRead(std::int32_t id) const {
        return id > 0 && static_cast<std::size_t>(id) < ids_.size() &&
               ids_[static_cast<std::size_t>(id)].kind != IdKind::Free;
    }

    // A word the caller keeps for each id, 0 until it sets it: what the id is to the binding of the
    // graph. Beside what the parser keeps of the id, which a reference to it has just read.
    std::uint32_t& binding(std::int32_t id) {
        // Ids come checked: positive and below the stream's size.
        const auto index = static_cast<std::size_t>(id);
        if (index >= ids_.size())
            grow(index);
        return ids_[index].binding;
    }

    std::string_view bytes() const { return in_.bytes(); }
    std::size_t remaining() const { return in_.remaining(); }
    const std::string& error() const { return error_; }
    bool fail(std::string_view what);

private:
    enum class IdKind : std::uint8_t { Free, Object, Class, Text };
    // What an id names: for a text, its first byte and length; for a class object, its layout.
    struct Id {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        std::uint32_t binding = 0;
        IdKind kind = IdKind::Free;
    };
    void grow(std::size_t index);

    bool truncated();
    bool library();
    // The layout a class record declares, numbered next.
    bool newLayout(const ObjectStart& start, std::uint32_t& layoutIndex);
    bool classInfo(ClassLayout& layout);
    bool memberTypeInfo(ClassLayout& layout);
    // The id of an object record whose type byte was read, and a text whole.
    bool objectStart(std::uint8_t recordType, ObjectStart& start, Value& text);
    // A value record, its type byte not read yet. References and nulls, most of a file's values,
    // are read inline.
    bool record(bool inArray, Value& value) {
        std::uint8_t recordType = 0;
        if (!in_.byte(recordType))
            return truncated();
        if (recordType == static_cast<std::uint8_t>(RecordType::MemberReference))
            return reference(value);
        if (recordType != static_cast<std::uint8_t>(RecordType::ObjectNull))
            return otherRecord(recordType, inArray, value);
        value.kind = Value::Kind::Null;
        return true;
    }
    // A member reference record, its type byte read.
    bool reference(Value& value) {
        std::int32_t id = 0;
        if (!in_.int32(id))
            return truncated();
        if (id <= 0 || static_cast<std::size_t>(id) >= bytes().size())
            return failReference(id);
        value.idOrCount = id;
        value.kind = Value::Kind::Reference;
        // A text read before is handed over whole.
        if (static_cast<std::size_t>(id) < ids_.size()) {
            const Id& known = ids_[static_cast<std::size_t>(id)];
            if (known.kind == IdKind::Text) {
                value.kind = Value::Kind::Text;
                value.bits = std::uint64_t{known.begin} << 32 | known.size;
            }
        }
        return true;
    }
    // The other value records, and a record type that is none.
    bool otherRecord(std::uint8_t recordType, bool inArray, Value& value);
    // The messages of faults, built apart from the reads that find them.
    bool failReference(std::int32_t id);
    bool failRecordType(std::uint8_t recordType);
    bool failMetadata(std::int32_t metadataId);
    bool failPrimitiveType(std::uint8_t type);
    bool failArrayLength(std::int32_t length);
    bool primitiveType(PrimitiveType& type) {
        std::uint8_t value = 0;
        if (!in_.byte(value))
            return truncated();
        if (PrimitiveSize(static_cast<PrimitiveType>(value)) == 0)
            return failPrimitiveType(value);
        type = static_cast<PrimitiveType>(value);
        return true;
    }
    bool text(std::string_view& out);
    bool textRecord(std::int32_t id, Value& value);
    bool objectId(std::int32_t& id) {
        if (!in_.int32(id))
            return truncated();
        // A stream of n bytes holds fewer than n objects, so ids numbered from 1 stay below n.
        return (id > 0 && static_cast<std::size_t>(id) < bytes().size()) || failId(id);
    }
    bool failId(std::int32_t id);
    bool arrayLength(std::int32_t& length) {
        if (!in_.int32(length))
            return truncated();
        if (length < 0 || static_cast<std::size_t>(length) > limits_->maxArrayLength)
            return failArrayLength(length);
        return true;
    }
    bool countElements(std::size_t count) {
        elements_ += count;
        return elements_ <= limits_->maxElements || failElements();
    }
    bool failElements();
    // Records the id of an object met, once.
    bool add(std::int32_t id, IdKind kind) {
        const auto index = static_cast<std::size_t>(id);
        if (++objects_ > limits_->maxObjects || index >= ids_.size() || ids_[index].kind != IdKind::Free)
            return addRare(id, kind);
        ids_[index].kind = kind;
        return true;
    }
    // The same when the table must grow, or for a fault.
    bool addRare(std::int32_t id, IdKind kind);

    ByteReader in_{{}};
    const StateFileLimits* limits_ = nullptr;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Each apart, so that a layout handed out stays in place.
    std::vector<std::unique_ptr<ClassLayout>> layouts_;
    std::vector<Id> ids_;
    std::size_t objects_ = 0;
    std::size_t elements_ = 0;
    std::string error_;
};

template <typename Visit>
bool Parser::forEachItem(const ArrayHeader& array, Visit&& visit) {
    static const Value null{};
    const auto length = static_cast<std::size_t>(array.length);
    std::size_t index = 0;
    while (index < length) {
        Value item;
        if (!record(true, item))
            return false;
        if (item.kind != Value::Kind::NullRun) {
            if (!countElements(1) || !visit(item, index++))
                return false;
            continue;
        }
        const auto count = static_cast<std::size_t>(item.idOrCount);
        if (count > length - index)
            return fail("a null run passes the end of its array");
        if (!countElements(count))
            return false;
        for (const std::size_t end = index + count; index < end;)
            if (!visit(null, index++))
                return false;
    }
    return true;
}

}  // namespace Nrbf
