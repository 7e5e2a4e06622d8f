#include "utils/statefile/NrbfParser.h"

#include "utils/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Nrbf {

Parser::Parser(std::string_view bytes, const StateFileLimits& limits)
    : in_(bytes), limits_(limits), size_(bytes.size()) {}

bool Parser::fail(std::string_view what) {
    if (error_.empty())
        error_ = std::string(what) + " at byte " + std::to_string(in_.position());
    return false;
}

bool Parser::truncated() { return fail("the file ends inside a record"); }

bool Parser::parse(Document& document) {
    document_ = &document;
    document.bytes = in_.bytes();
    // The document keeps 32-bit offsets into the file.
    const std::size_t maxFileBytes = std::min<std::size_t>(limits_.maxFileBytes, UINT32_MAX);
    if (in_.remaining() > maxFileBytes)
        return fail("the file is larger than " + std::to_string(maxFileBytes) + " bytes");
    // The game's files hold an object for every thirty-odd bytes: room for that many at once
    // spares the list its copies as it grows.
    document.objects.reserve(std::min(size_ / 24 + 16, limits_.maxObjects));
    if (!header())
        return false;
    for (;;) {
        std::uint8_t recordType = 0;
        if (!in_.byte(recordType))
            return fail("the file ends before the message end record");
        if (recordType == static_cast<std::uint8_t>(RecordType::MessageEnd))
            break;
        if (recordType == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            if (!library())
                return false;
            continue;
        }
        std::int32_t id = 0;
        if (!objectRecord(recordType, 0, id))
            return false;
    }
    if (in_.remaining() != 0)
        return fail("bytes follow the message end record");
    if (!document.find(document.rootId))
        return fail("the root object " + std::to_string(document.rootId) + " is missing");
    return true;
}

bool Parser::header() {
    std::uint8_t recordType = 0;
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!in_.byte(recordType))
        return truncated();
    if (recordType != static_cast<std::uint8_t>(RecordType::SerializationHeader))
        return fail("the serialization header is missing");
    if (!in_.int32(document_->rootId) || !in_.int32(headerId) || !in_.int32(major) || !in_.int32(minor))
        return truncated();
    if (major != 1 || minor != 0)
        return fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
    return checkId(document_->rootId, "a root id");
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
    if (!libraries_.emplace(id, std::string(name)).second)
        return fail("the library id " + std::to_string(id) + " is used twice");
    return true;
}

bool Parser::objectRecord(std::uint8_t recordType, int depth, std::int32_t& id) {
    if (depth > limits_.maxDepth)
        return fail("objects are nested deeper than " + std::to_string(limits_.maxDepth));
    switch (static_cast<RecordType>(recordType)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes: return classRecord(recordType, depth, id);
    case RecordType::BinaryObjectString: return stringRecord(id);
    case RecordType::ArraySinglePrimitive: return primitiveArray(id);
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return itemArray(recordType, depth, id);
    default: break;
    }
    return fail("unexpected record type " + std::to_string(recordType));
}

bool Parser::classRecord(std::uint8_t recordType, int depth, std::int32_t& id) {
    const ClassLayout* layout = nullptr;
    if (recordType == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
        std::int32_t metadataId = 0;
        if (!objectId(id))
            return false;
        if (!in_.int32(metadataId))
            return truncated();
        const Object* metadata = document_->find(metadataId);
        if (!metadata || metadata->kind != ObjectKind::Class)
            return fail("class metadata " + std::to_string(metadataId) + " does not precede its use");
        layout = metadata->layout;
    } else {
        ClassLayout read;
        read.system = recordType == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
        if (!classInfo(read, id) || !memberTypeInfo(read))
            return false;
        if (!read.system) {
            std::int32_t libraryId = 0;
            if (!in_.int32(libraryId))
                return truncated();
            auto found = libraries_.find(libraryId);
            if (found == libraries_.end())
                return fail("the library " + std::to_string(libraryId) + " of class " + read.name + " is not declared");
            read.libraryName = found->second;
        }
        layout = &document_->layouts.emplace_back(std::move(read));
    }
    if (!countElements(layout->memberTypes.size()))
        return false;
    // Every member value takes at least one byte.
    if (layout->memberTypes.size() > in_.remaining())
        return truncated();
    Object object;
    object.kind = ObjectKind::Class;
    object.id = id;
    object.layout = layout;
    object.begin = static_cast<std::uint32_t>(in_.position());
    std::size_t index = addObject(object);
    if (index == SIZE_MAX)
        return false;
    // Inline objects among the values are added to the document meanwhile.
    Value value;
    for (const MemberType& type : layout->memberTypes) {
        // Most members are primitives, read here without a call.
        const bool read = type.binaryType == BinaryType::Primitive ? primitiveValue(type.primitiveType, value)
                                                                    : valueRecord(depth, false, value);
        if (!read)
            return false;
    }
    document_->objects[index].end = static_cast<std::uint32_t>(in_.position());
    return true;
}

bool Parser::classInfo(ClassLayout& layout, std::int32_t& id) {
    std::string_view name;
    std::int32_t memberCount = 0;
    if (!objectId(id) || !text(name))
        return false;
    layout.name = name;
    if (!in_.int32(memberCount))
        return truncated();
    // Each member needs a name and a type byte.
    if (memberCount < 0 || static_cast<std::size_t>(memberCount) > in_.remaining() / 2)
        return fail("class " + layout.name + " declares " + std::to_string(memberCount) + " members");
    layout.memberNames.reserve(static_cast<std::size_t>(memberCount));
    for (std::int32_t i = 0; i < memberCount; ++i) {
        if (!text(name))
            return false;
        layout.memberNames.emplace_back(name);
    }
    layout.memberTypes.resize(static_cast<std::size_t>(memberCount));
    return true;
}

bool Parser::memberTypeInfo(ClassLayout& layout) {
    for (MemberType& type : layout.memberTypes) {
        std::uint8_t binaryType = 0;
        if (!in_.byte(binaryType))
            return truncated();
        if (binaryType > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            return fail("unknown member type " + std::to_string(binaryType) + " in class " + layout.name);
        type.binaryType = static_cast<BinaryType>(binaryType);
    }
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
            if (!libraries_.count(libraryId))
                return fail("the library " + std::to_string(libraryId) + " of member class " + type.className +
                            " is not declared");
            break;
        }
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        }
    }
    return true;
}

bool Parser::stringRecord(std::int32_t& id) {
    Object object;
    object.kind = ObjectKind::String;
    std::string_view bytes;
    if (!objectId(id) || !text(bytes))
        return false;
    object.id = id;
    object.end = static_cast<std::uint32_t>(in_.position());
    object.begin = object.end - static_cast<std::uint32_t>(bytes.size());
    return addObject(object) != SIZE_MAX;
}

bool Parser::primitiveArray(std::int32_t& id) {
    Object object;
    object.kind = ObjectKind::PrimitiveArray;
    if (!objectId(id) || !arrayLength(object.length) || !primitiveType(object.elementType))
        return false;
    object.id = id;
    auto length = static_cast<std::size_t>(object.length);
    std::size_t size = PrimitiveSize(object.elementType);
    if (length > in_.remaining() / size)
        return truncated();
    std::string_view items;
    object.begin = static_cast<std::uint32_t>(in_.position());
    if (!countElements(length) || !in_.take(length * size, items))
        return false;
    object.end = static_cast<std::uint32_t>(in_.position());
    if (object.elementType == PrimitiveType::Boolean)
        for (char item : items)
            if (item != 0 && item != 1)
                return fail("a boolean array item is neither 0 nor 1");
    return addObject(object) != SIZE_MAX;
}

bool Parser::itemArray(std::uint8_t recordType, int depth, std::int32_t& id) {
    Object object;
    object.kind = recordType == static_cast<std::uint8_t>(RecordType::ArraySingleString) ? ObjectKind::StringArray
                                                                                          : ObjectKind::ObjectArray;
    if (!objectId(id) || !arrayLength(object.length))
        return false;
    object.id = id;
    std::size_t index = addObject(object);
    if (index == SIZE_MAX)
        return false;
    document_->objects[index].begin = static_cast<std::uint32_t>(in_.position());
    auto length = static_cast<std::size_t>(object.length);
    std::size_t filled = 0;
    while (filled < length) {
        Value item;
        if (!valueRecord(depth, true, item))
            return false;
        std::size_t count = item.kind == Value::Kind::NullRun ? static_cast<std::size_t>(item.idOrCount) : 1;
        if (count > length - filled)
            return fail("a null run passes the end of its array");
        if (!countElements(count))
            return false;
        filled += count;
    }
    document_->objects[index].end = static_cast<std::uint32_t>(in_.position());
    return true;
}


bool Parser::valueRecord(int depth, bool inArray, Value& value) {
    std::uint8_t recordType = 0;
    if (!in_.byte(recordType))
        return truncated();
    while (recordType == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        if (!library())
            return false;
        if (!in_.byte(recordType))
            return truncated();
    }
    switch (ValueRecords::Simple(in_, recordType, inArray, size_, value, valueError_)) {
    case ValueRecords::Read::Value: return true;
    case ValueRecords::Read::Fault: return fail(valueError_);
    case ValueRecords::Read::OtherRecord: break;
    }
    std::int32_t id = 0;
    if (!objectRecord(recordType, depth + 1, id))
        return false;
    value.kind = Value::Kind::Reference;
    value.idOrCount = id;
    return true;
}


bool Parser::primitiveType(PrimitiveType& type) {
    return ValueRecords::ReadPrimitiveType(in_, type, valueError_) || fail(valueError_);
}

bool Parser::text(std::string_view& out) {
    std::uint32_t length = 0;
    bool malformed = false;
    if (!in_.stringLength(length, malformed))
        return malformed ? fail("a malformed string length") : truncated();
    if (length > limits_.maxStringBytes)
        return fail("a string of " + std::to_string(length) + " bytes");
    if (!in_.take(length, out))
        return truncated();
    if (!Utf8::IsValid(out))
        return fail("a string is not valid UTF-8");
    return true;
}

bool Parser::objectId(std::int32_t& id) {
    if (!in_.int32(id))
        return truncated();
    return checkId(id, "an object id");
}

bool Parser::failId(std::int32_t id, std::string_view what) { return fail(std::string(what) + " of " + std::to_string(id)); }

bool Parser::arrayLength(std::int32_t& length) {
    if (!in_.int32(length))
        return truncated();
    if (length < 0 || static_cast<std::size_t>(length) > limits_.maxArrayLength)
        return fail("an array of " + std::to_string(length) + " items");
    return true;
}

bool Parser::countElements(std::size_t count) {
    elements_ += count;
    if (elements_ > limits_.maxElements)
        return fail("the file holds more than " + std::to_string(limits_.maxElements) + " values");
    return true;
}

std::size_t Parser::addObject(const Object& object) {
    if (document_->objects.size() >= limits_.maxObjects) {
        fail("the file holds more than " + std::to_string(limits_.maxObjects) + " objects");
        return SIZE_MAX;
    }
    auto id = static_cast<std::size_t>(object.id);
    std::vector<std::uint32_t>& indexById = document_->indexById;
    if (id >= indexById.size())
        indexById.resize(std::max(id + 1, indexById.size() * 2), 0);
    if (indexById[id] != 0) {
        fail("the object id " + std::to_string(object.id) + " is used twice");
        return SIZE_MAX;
    }
    indexById[id] = static_cast<std::uint32_t>(document_->objects.size() + 1);
    document_->objects.push_back(object);
    return document_->objects.size() - 1;
}

}  // namespace Nrbf
