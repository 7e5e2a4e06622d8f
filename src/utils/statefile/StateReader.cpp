#include "utils/statefile/StateReader.h"

#include "engine/Debug.h"
#include "utils/statefile/NrbfValueRecords.h"

#include <functional>

namespace {

const char* KindName(Nrbf::ObjectKind kind) {
    switch (kind) {
    case Nrbf::ObjectKind::Class: return "a class";
    case Nrbf::ObjectKind::String: return "a text";
    case Nrbf::ObjectKind::PrimitiveArray: return "a primitive array";
    case Nrbf::ObjectKind::ObjectArray: return "an object array";
    case Nrbf::ObjectKind::StringArray: return "a text array";
    }
    return "an object";
}

}  // namespace

StateReader::StateReader(const Nrbf::Document& document, const StateFileLimits& limits, std::string source)
    : document_(document), limits_(limits), uses_(document.objects.size(), kFree),
      source_(std::move(source)) {}

std::size_t StateReader::LayoutPairHash::operator()(const LayoutPair& pair) const {
    // Layouts are objects of some dozens of bytes: the low bits of their addresses say little.
    const auto found = reinterpret_cast<std::uintptr_t>(pair.found) >> 4;
    const auto expected = reinterpret_cast<std::uintptr_t>(pair.expected) >> 4;
    return static_cast<std::size_t>(found * 31 + expected);
}

const Nrbf::Object* StateReader::failReference(const Nrbf::Value& value, std::string_view expected) {
    if (value.kind == Nrbf::Value::Kind::Null || value.kind == Nrbf::Value::Kind::NullRun)
        fail("a null where " + std::string(expected) + " is required");
    else if (value.kind != Nrbf::Value::Kind::Reference)
        fail("a primitive value where " + std::string(expected) + " is expected");
    else
        fail("a reference to the missing object " + std::to_string(value.idOrCount));
    return nullptr;
}

const Nrbf::Object* StateReader::claim(const Nrbf::Value& value) {
    const Nrbf::Object* object = referenced(value, "an object");
    if (!object)
        return nullptr;
    std::uint32_t& objectUse = uses_[index(*object)];
    if (objectUse != kFree) {
        fail("the object " + std::to_string(object->id) + " is held by two members");
        return nullptr;
    }
    objectUse = kClaimed;
    return object;
}

StateReader::SharedSlot* StateReader::shared(const Nrbf::Value& value, const void* type, const Nrbf::Object*& object) {
    object = referenced(value, "an object");
    if (!object)
        return nullptr;
    std::uint32_t& objectUse = uses_[index(*object)];
    if (objectUse == kClaimed) {
        fail("the object " + std::to_string(object->id) + " is held by value and shared");
        return nullptr;
    }
    if (objectUse == kFree) {
        // Fewer slots than objects: the index fits.
        objectUse = kShared + static_cast<std::uint32_t>(shared_.size());
        shared_.push_back(SharedSlot{nullptr, type});
        return &shared_.back();
    }
    SharedSlot& slot = shared_[objectUse - kShared];
    if (slot.type != type) {
        fail("the object " + std::to_string(object->id) + " is shared under two types");
        return nullptr;
    }
    if (!slot.object) {
        fail("the object " + std::to_string(object->id) + " contains itself");
        return nullptr;
    }
    return &slot;
}

bool StateReader::failPrimitive(Nrbf::PrimitiveType expected) {
    return fail("a value of another type where primitive type " + std::to_string(static_cast<int>(expected)) +
                " is expected");
}

bool StateReader::text(const Nrbf::Value& value, std::optional<std::string>& out) {
    std::optional<std::string_view> read;
    if (!text(value, read))
        return false;
    if (read)
        out.emplace(*read);
    else
        out.reset();
    return true;
}

bool StateReader::text(const Nrbf::Value& value, std::optional<std::string_view>& out) {
    if (value.kind == Nrbf::Value::Kind::Null || value.kind == Nrbf::Value::Kind::NullRun) {
        out.reset();
        return true;
    }
    const Nrbf::Object* object = referenced(value, "a text");
    if (!object)
        return false;
    if (object->kind != Nrbf::ObjectKind::String)
        return fail(std::string(KindName(object->kind)) + " where a text is expected");
    const std::string_view bytes = document_.bytesOf(*object);
    textBytes_ += bytes.size();
    if (textBytes_ > limits_.maxTextBytes)
        return fail("the file's texts add up to more than " + std::to_string(limits_.maxTextBytes) + " bytes");
    out.emplace(bytes);
    return true;
}

const StateReader::Binding* StateReader::bindClass(const Nrbf::Object& object, const Nrbf::ClassLayout& expected) {
    if (object.kind != Nrbf::ObjectKind::Class) {
        fail(std::string(KindName(object.kind)) + " where a " + expected.name + " is expected");
        return nullptr;
    }
    const LayoutPair pair{object.layout, &expected};
    RecentBinding& recent = recent_[LayoutPairHash{}(pair) % recent_.size()];
    if (recent.pair == pair)
        return recent.binding;
    auto [it, added] = bound_.try_emplace(pair);
    if (added && !compareLayouts(*object.layout, expected, it->second)) {
        bound_.erase(it);
        return nullptr;
    }
    recent = {pair, &it->second};
    return &it->second;
}

std::span<const Nrbf::Value> StateReader::values(const Nrbf::Object& object) {
    const auto depth = static_cast<std::size_t>(depth_);
    if (values_.size() <= depth)
        values_.resize(depth + 1);
    std::vector<Nrbf::Value>& values = values_[depth];
    values.clear();
    Nrbf::ValueCursor cursor(document_, object);
    for (const Nrbf::MemberType& type : object.layout->memberTypes)
        values.push_back(cursor.member(type));
    return values;
}

bool StateReader::checkClass(const Nrbf::Object& object, const Nrbf::ClassLayout& expected) {
    return bindClass(object, expected) != nullptr;
}

bool StateReader::compareLayouts(const Nrbf::ClassLayout& found, const Nrbf::ClassLayout& expected,
                                 Binding& binding) {
    if (found.name != expected.name)
        return fail("a " + found.name + " where a " + expected.name + " is expected");
    if (found.system != expected.system || found.libraryName != expected.libraryName)
        return fail("the class " + found.name + " comes from another library");
    if (found == expected) {
        binding.inOrder = true;
        return true;
    }
    // The generic list and dictionary classes have no versions of their own.
    if (expected.system)
        return fail("the class " + found.name + " has other members than this build's");
    std::vector<bool> used(found.memberNames.size(), false);
    std::vector<std::int32_t>& members = binding.members;
    members.assign(expected.memberNames.size(), kAbsent);
    for (std::size_t i = 0; i < expected.memberNames.size(); ++i) {
        for (std::size_t j = 0; j < found.memberNames.size(); ++j) {
            if (found.memberNames[j] != expected.memberNames[i])
                continue;
            if (members[i] != kAbsent)
                return fail("the class " + found.name + " names the member " + found.memberNames[j] + " twice");
            if (found.memberTypes[j] != expected.memberTypes[i])
                return fail("the class " + found.name + " has the member " + found.memberNames[j] +
                            " of another type than this build's");
            members[i] = static_cast<std::int32_t>(j);
            used[j] = true;
        }
    }
    for (std::size_t j = 0; j < found.memberNames.size(); ++j)
        if (!used[j])
            Debug::Log("State file " + source_ + ": the member " + found.name + "." + found.memberNames[j] +
                       " is not in this build; skipped");
    return true;
}

bool StateReader::checkArray(const Nrbf::Object& object, Nrbf::ObjectKind kind, Nrbf::PrimitiveType elementType) {
    if (object.kind != kind)
        return fail(std::string(KindName(object.kind)) + " where " + KindName(kind) + " is expected");
    if (object.elementType != elementType)
        return fail("a primitive array of another item type");
    return true;
}

bool StateReader::enter() {
    if (depth_ >= limits_.maxDepth)
        return fail("objects are nested deeper than " + std::to_string(limits_.maxDepth));
    ++depth_;
    return true;
}

bool StateReader::fail(std::string what) {
    if (error_.empty())
        error_ = std::move(what);
    return false;
}

bool StateReader::failIn(std::string_view member) {
    path_.emplace_back(member);
    return false;
}

bool StateReader::failAt(std::size_t index) {
    std::string item = std::to_string(index);
    item.insert(item.begin(), '[');
    item.push_back(']');
    path_.push_back(std::move(item));
    return false;
}

std::string StateReader::error() const {
    std::string where;
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
        if (!where.empty() && it->front() != '[')
            where += '.';
        where += *it;
    }
    return where.empty() ? error_ : error_ + " (at " + where + ")";
}
