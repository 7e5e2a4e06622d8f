/*
 * Pulls object records one at a time from an MS-NRBF byte stream, checking ids, lengths and limits
 * on the way. start sets the stream and the limits, header reads the first record, and nextObject
 * then yields the start of each top-level object. The caller has to read or skip that object's
 * body before asking for the next, since all reads share the one position in in_. ids_ remembers
 * what each object id stands for, so that a later ClassWithId record can find its layout. The
 * first failure is kept in error_ while false travels up through the callers.
 */
#include "utils/statefile/NrbfParser.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Nrbf {

// Resets the parser for another stream. The bytes are held as a view and limits as a pointer, so
// both have to outlive the parse; layout pointers handed out by classHeader for the previous
// stream end here with layouts_.
void Parser::start(std::string_view bytes, const StateFileLimits& limits) {
    in_ = ByteReader(bytes);
    limits_ = &limits;
    libraries_.clear();
    layouts_.clear();
    ids_.clear();
    objects_ = 0;
    elements_ = 0;
    error_.clear();
}

bool Parser::fail(std::string_view what) {
    // Only the first failure is recorded, so a later call cannot hide the cause. The position
    // given is that of the next unread byte, which usually lies just after the field at fault.
    if (error_.empty())
        error_ = std::string(what) + " at byte " + std::to_string(in_.position());
    return false;
}

bool Parser::truncated() {
    return fail("the file ends inside a record");
}

bool Parser::header(std::int32_t& rootId) {
    const std::size_t maxFileBytes = limits_->readableFileBytes();
    if (in_.remaining() > maxFileBytes)
        return fail("the file is larger than " + std::to_string(maxFileBytes) + " bytes");
    // The game's files hold an object for every thirty-odd bytes: room for that many ids at once
    // spares the table its copies as it grows.
    ids_.reserve(std::min(in_.remaining() / 12 + 16, limits_->maxObjects * 2));
    std::uint8_t recordType = 0;
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!in_.byte(recordType))
        return truncated();
    if (recordType != static_cast<std::uint8_t>(RecordType::SerializationHeader))
        return fail("the serialization header is missing");
    // headerId is read only to move past it.
    if (!in_.int32(rootId) || !in_.int32(headerId) || !in_.int32(major) || !in_.int32(minor))
        return truncated();
    if (major != 1 || minor != 0)
        return fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
    // A stream of n bytes holds fewer than n objects, so ids numbered from 1 stay below n.
    if (rootId <= 0 || static_cast<std::size_t>(rootId) >= bytes().size())
        return fail("a root id of " + std::to_string(rootId));
    return true;
}

// Inline in the two reads of an object record: the top level and a value.
[[gnu::always_inline]] inline bool Parser::objectStart(std::uint8_t recordType, ObjectStart& start, Value& text) {
    start.recordType = recordType;
    // The id is entered before the body is read: classHeader indexes ids_ with start.id unchecked
    // and needs the entry to exist. A string is read whole here and leaves no body for the caller.
    switch (static_cast<RecordType>(recordType)) {
        case RecordType::BinaryObjectString:
            return objectId(start.id) && textRecord(start.id, text);
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return objectId(start.id) && add(start.id, IdKind::Object);
        default:
            break;
    }
    return failRecordType(recordType);
}

// Library records between objects are taken in here and never reach the caller. end becomes true
// only at a message end record with nothing behind it; a stream that merely stops is an error.
bool Parser::nextObject(ObjectStart& start, bool& end) {
    end = false;
    for (;;) {
        std::uint8_t recordType = 0;
        if (!in_.byte(recordType))
            return fail("the file ends before the message end record");
        switch (static_cast<RecordType>(recordType)) {
            case RecordType::MessageEnd:
                if (in_.remaining() != 0)
                    return fail("bytes follow the message end record");
                end = true;
                return true;
            case RecordType::BinaryLibrary:
                if (!library())
                    return false;
                continue;
            default: {
                // textRecord has already stored the string's place in ids_, so this value can be
                // dropped.
                Value text;
                return objectStart(recordType, start, text);
            }
        }
    }
}

bool Parser::failRecordType(std::uint8_t recordType) {
    return fail("unexpected record type " + std::to_string(recordType));
}

bool Parser::library() {
    std::int32_t id = 0;
    std::string_view name;
    if (!in_.int32(id))
        return truncated();
    if (id <= 0)
        return fail("the library id " + std::to_string(id) + " is not positive");
    if (!text(name))
        return false;
    // emplace leaves an existing entry alone and reports false, which is how a repeated id shows.
    if (!libraries_.emplace(id, std::string(name)).second)
        return fail("the library id " + std::to_string(id) + " is used twice");
    return true;
}

// Finds the layout of a class object and leaves in_ at its first member value. If object 5 brought
// layout 2, a ClassWithId record for object 9 with metadata id 5 gets layout 2 as well, and 9 can
// then serve as a metadata id itself.
const ClassLayout* Parser::classHeader(const ObjectStart& start, std::uint32_t& layoutIndex) {
    if (start.recordType == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
        std::int32_t metadataId = 0;
        if (!in_.int32(metadataId)) {
            truncated();
            return nullptr;
        }
        // The kind is tested because begin is a layout index for classes only; for a text the same
        // field is a byte offset and would index layouts_ wrongly.
        const bool known = metadataId > 0 && static_cast<std::size_t>(metadataId) < ids_.size() &&
                           ids_[static_cast<std::size_t>(metadataId)].kind == IdKind::Class;
        if (!known) {
            failMetadata(metadataId);
            return nullptr;
        }
        layoutIndex = ids_[static_cast<std::size_t>(metadataId)].begin;
    } else if (!newLayout(start, layoutIndex)) {
        return nullptr;
    }
    // The object's id now also names its class, for the records that follow it by id.
    Id& id = ids_[static_cast<std::size_t>(start.id)];
    id.kind = IdKind::Class;
    id.begin = layoutIndex;
    const ClassLayout* layout = layouts_[layoutIndex].get();
    // Counted for each object, not each layout: a short ClassWithId record can stand for many
    // members.
    if (!countElements(layout->memberTypes.size()))
        return nullptr;
    // Every member value takes at least one byte.
    if (layout->memberTypes.size() > in_.remaining()) {
        truncated();
        return nullptr;
    }
    return layout;
}

bool Parser::newLayout(const ObjectStart& start, std::uint32_t& layoutIndex) {
    ClassLayout read;
    read.system = start.recordType == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
    if (!classInfo(read) || !memberTypeInfo(read))
        return false;
    // Only a class outside the system ones ends with a library id, and it follows the member
    // types.
    if (!read.system) {
        std::int32_t libraryId = 0;
        if (!in_.int32(libraryId))
            return truncated();
        auto found = libraries_.find(libraryId);
        if (found == libraries_.end())
            return fail("the library " + std::to_string(libraryId) + " of class " + read.name + " is not declared");
        read.libraryName = found->second;
    }
    // Taken before the push, so it is the index of the new entry.
    layoutIndex = static_cast<std::uint32_t>(layouts_.size());
    // Each layout has its own heap block, so pointers from classHeader stay valid when layouts_
    // grows.
    layouts_.push_back(std::make_unique<ClassLayout>(std::move(read)));
    return true;
}

bool Parser::failMetadata(std::int32_t metadataId) {
    return fail("class metadata " + std::to_string(metadataId) + " does not precede its use");
}

bool Parser::classInfo(ClassLayout& layout) {
    std::string_view name;
    std::int32_t memberCount = 0;
    if (!text(name))
        return false;
    layout.name = name;
    if (!in_.int32(memberCount))
        return truncated();
    // Each member needs a name and a type byte.
    if (memberCount < 0 || static_cast<std::size_t>(memberCount) > in_.remaining() / 2)
        return fail("class " + layout.name + " declares " + std::to_string(memberCount) + " members");
    // The count is already bounded by the bytes left, so a false one cannot ask for a huge block:
    // with 100 bytes left, at most 50 members pass.
    layout.memberNames.reserve(static_cast<std::size_t>(memberCount));
    for (std::int32_t i = 0; i < memberCount; ++i) {
        if (!text(name))
            return false;
        layout.memberNames.emplace_back(name);
    }
    // memberTypeInfo loops over these entries, so their number has to be set before it runs.
    layout.memberTypes.resize(static_cast<std::size_t>(memberCount));
    return true;
}

bool Parser::memberTypeInfo(ClassLayout& layout) {
    for (MemberType& type : layout.memberTypes) {
        std::uint8_t binaryType = 0;
        if (!in_.byte(binaryType))
            return truncated();
        // The byte is turned into an enum only after this test, so the switch below covers every
        // value that can occur.
        if (binaryType > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            return fail("unknown member type " + std::to_string(binaryType) + " in class " + layout.name);
        type.binaryType = static_cast<BinaryType>(binaryType);
    }
    // A second pass is needed because the type bytes of all members precede the extra data, whose
    // form depends on the type.
    for (MemberType& type : layout.memberTypes) {
        std::string_view className;
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!primitiveType(type.primitiveType))
                    return false;
                break;
            case BinaryType::SystemClass:
                if (!text(className))
                    return false;
                type.className = className;
                break;
            case BinaryType::Class: {
                std::int32_t libraryId = 0;
                if (!text(className))
                    return false;
                type.className = className;
                if (!in_.int32(libraryId))
                    return truncated();
                // The id is checked but not kept; MemberType holds the class name alone.
                if (!libraries_.count(libraryId))
                    return fail("the library " + std::to_string(libraryId) + " of member class " + type.className +
                                " is not declared");
                break;
            }
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
        }
    }
    return true;
}

bool Parser::primitiveItems(const ArrayHeader& array, std::string_view& items) {
    const auto length = static_cast<std::size_t>(array.length);
    // This is a divisor below, so the element type has to be one with a nonzero size; None would
    // give 0.
    const std::size_t size = PrimitiveSize(array.elementType);
    // Dividing avoids a product that could overflow. With 10 bytes left and 4-byte items, a length
    // of 3 exceeds 10 / 4 = 2 and is refused.
    if (length > in_.remaining() / size)
        return truncated();
    if (!countElements(length) || !in_.take(length * size, items))
        return false;
    if (array.elementType == PrimitiveType::Boolean)
        for (char item : items)
            if (item != 0 && item != 1)
                return fail("a boolean array item is neither 0 nor 1");
    return true;
}

// Moves past an object's body without handing out its values. Records carry no total size, so the
// body has to be read through, and the ids, classes and libraries inside it are still entered
// because later records may name them.
bool Parser::skip(const ObjectStart& start, int depth) {
    // Nested objects are skipped by recursion, so this limit also bounds the use of the stack.
    if (depth > limits_->maxDepth)
        return fail("objects are nested deeper than " + std::to_string(limits_->maxDepth));
    switch (static_cast<RecordType>(start.recordType)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            std::uint32_t layoutIndex = 0;
            const ClassLayout* layout = classHeader(start, layoutIndex);
            return layout && skipMembers(*layout, depth);
        }
        case RecordType::ArraySinglePrimitive: {
            ArrayHeader array;
            std::string_view items;
            return arrayHeader(start, array) && primitiveItems(array, items);
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            ArrayHeader array;
            return arrayHeader(start, array) &&
                   forEachItem(array, [&](const Value& item, std::size_t) { return skip(item, depth); });
        }
        // objectStart has read the whole string already.
        case RecordType::BinaryObjectString:
            return true;
        default:
            break;
    }
    return fail("unexpected record type " + std::to_string(start.recordType));
}

bool Parser::skipMembers(const ClassLayout& layout, int depth) {
    Value value;
    // A primitive member has no record header, so its declared type is needed to know how many
    // bytes it takes.
    for (const MemberType& type : layout.memberTypes)
        if (!member(type, value) || !skip(value, depth))
            return false;
    return true;
}

// Reads a value that begins with a record type byte, which the caller has already consumed.
// inArray admits null runs, which stand for several items and cannot fill a single member.
bool Parser::otherRecord(std::uint8_t recordType, bool inArray, Value& value) {
    // Libraries may be declared right before the value that needs them; each is taken in and the
    // next record type read in its place.
    while (recordType == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        if (!library())
            return false;
        if (!in_.byte(recordType))
            return truncated();
    }
    switch (static_cast<RecordType>(recordType)) {
        case RecordType::ObjectNull:
            value.kind = Value::Kind::Null;
            return true;
        case RecordType::MemberReference:
            return reference(value);
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (!inArray)
                return fail("a null run outside an array");
            std::int32_t count = 0;
            if (recordType == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
                std::uint8_t small = 0;
                if (!in_.byte(small))
                    return truncated();
                count = small;
            } else if (!in_.int32(count)) {
                return truncated();
            }
            // Catches a zero from either form and a negative count from the 32-bit one.
            if (count <= 0)
                return fail("a null run of " + std::to_string(count));
            value.kind = Value::Kind::NullRun;
            value.idOrCount = count;
            return true;
        }
        case RecordType::MemberPrimitiveTyped: {
            // Here the type stands in the stream itself, ahead of the value.
            PrimitiveType type = PrimitiveType::None;
            return primitiveType(type) && primitive(type, value);
        }
        default:
            break;
    }
    // An object written in the value's place: a text is read whole, another object left to the caller.
    ObjectStart start;
    if (!objectStart(recordType, start, value))
        return false;
    // For an Inline value in_ now stands at the object's body, which the caller has to read or
    // skip before the next value. For a string, textRecord has filled value already.
    if (recordType != static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
        value.kind = Value::Kind::Inline;
        value.recordType = recordType;
        value.idOrCount = start.id;
    }
    return true;
}

bool Parser::failPrimitiveType(std::uint8_t type) {
    return fail("unsupported primitive type " + std::to_string(type));
}

// out is a view into the parsed bytes, so the callers that keep a name copy it into a std::string.
bool Parser::text(std::string_view& out) {
    std::uint32_t length = 0;
    bool malformed = false;
    if (!in_.stringLength(length, malformed))
        return malformed ? fail("a malformed string length") : truncated();
    if (length > limits_->maxStringBytes)
        return fail("a string of " + std::to_string(length) + " bytes");
    if (!in_.take(length, out))
        return truncated();
    if (!Utf8::IsValid(out))
        return fail("a string is not valid UTF-8");
    return true;
}

bool Parser::textRecord(std::int32_t id, Value& value) {
    std::string_view read;
    if (!text(read) || !add(id, IdKind::Text))
        return false;
    // Taken only after add, because growing ids_ moves its entries.
    Id& entry = ids_[static_cast<std::size_t>(id)];
    entry.begin = static_cast<std::uint32_t>(read.data() - bytes().data());
    entry.size = static_cast<std::uint32_t>(read.size());
    value.kind = Value::Kind::Text;
    value.idOrCount = id;
    // Offset in the upper half, length in the lower: 5 bytes at offset 16 give 0x0000001000000005.
    value.bits = std::uint64_t{entry.begin} << 32 | entry.size;
    return true;
}

void Parser::grow(std::size_t index) {
    // Doubling keeps resizes few while ids rise one by one; a far jump takes what it needs, so 100
    // entries and id 500 give 501. addRare relies on new entries being Free.
    ids_.resize(std::max(index + 1, ids_.size() * 2));
}

bool Parser::failReference(std::int32_t id) {
    return fail("a reference to id of " + std::to_string(id));
}

bool Parser::failId(std::int32_t id) {
    return fail("an object id of " + std::to_string(id));
}

bool Parser::failArrayLength(std::int32_t length) {
    return fail("an array of " + std::to_string(length) + " items");
}

bool Parser::failElements() {
    return fail("the file holds more than " + std::to_string(limits_->maxElements) + " values");
}

// Enters an id under its kind. The caller has to bound id first: a negative one would become a
// huge index, and a large one sets the size of the table.
bool Parser::addRare(std::int32_t id, IdKind kind) {
    if (objects_ > limits_->maxObjects)
        return fail("the file holds more than " + std::to_string(limits_->maxObjects) + " objects");
    const auto index = static_cast<std::size_t>(id);
    if (index >= ids_.size())
        grow(index);
    // An entry that is no longer Free belongs to an earlier object, which a second use would
    // overwrite.
    if (ids_[index].kind != IdKind::Free)
        return fail("the object id " + std::to_string(id) + " is used twice");
    ids_[index].kind = kind;
    return true;
}

}  // namespace Nrbf
