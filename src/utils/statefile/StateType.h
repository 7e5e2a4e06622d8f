#pragma once

#include "utils/statefile/NrbfDocument.h"
#include "utils/statefile/NrbfValueRecords.h"
#include "utils/statefile/StateReader.h"
#include "utils/statefile/StateWriter.h"

#include <cstdint>
#include <string>

// How one C++ type is written to a state file and read back. Each supported type specializes it:
//   binaryType                 the binary type a member of this type is declared with
//   memberType()               that declaration with its additional information
//   typeName()                 the assembly-qualified name used inside the names of generic classes
//   isNull(value)              whether the value is written as a null
//   write(writer, value)       the value where a member value or an array item goes
//   read(reader, value, out)   the inverse; false on a fault, described by the reader
// A type written as an object of its own (record, list, dictionary) also has
//   writeObject(writer, id, value) and readObject(reader, object, out)
// for its object record, which the stream holds apart from the members that refer to it.
template <typename T>
struct StateType;

template <typename T>
concept StateSerializable = requires { StateType<T>::binaryType; };

namespace StateTypeDetail {

inline constexpr const char* kSystemLibrary = ", mscorlib";

template <typename T>
void WriteObject(StateWriter& writer, std::int32_t id, const void* object) {
    StateType<T>::writeObject(writer, id, *static_cast<const T*>(object));
}

template <typename T>
bool ReadObject(StateReader& reader, const Nrbf::Object& object, T& out) {
    if (!reader.enter())
        return false;
    bool read = StateType<T>::readObject(reader, object, out);
    reader.leave();
    return read;
}

// One address per type, to tell apart the types a shared object is asked for under.
template <typename T>
const void* TypeTag() {
    static const char tag = 0;
    return &tag;
}

// The items of an object or text array, null runs given as single nulls, up to count (at most its length).
template <typename Visit>
bool ForEachItem(StateReader& reader, const Nrbf::Object& array, std::size_t count, Visit&& visit) {
    static const Nrbf::Value null{};
    Nrbf::ValueCursor cursor(reader.document(), array);
    std::size_t index = 0;
    while (index < count) {
        const Nrbf::Value item = cursor.item();
        bool run = item.kind == Nrbf::Value::Kind::NullRun;
        std::size_t times = run ? static_cast<std::size_t>(item.idOrCount) : 1;
        for (std::size_t k = 0; k < times && index < count; ++k, ++index)
            if (!visit(run ? null : item))
                return reader.failAt(index);
    }
    return true;
}

}  // namespace StateTypeDetail

// The common part of the types written as objects of their own (records, lists, dictionaries) and
// held by value: the member refers to the object, which follows later in the stream and belongs to
// that member alone. StateType<T> gives layout() and binaryType.
template <typename T>
struct StateObjectType {
    static Nrbf::MemberType memberType() {
        return {StateType<T>::binaryType, Nrbf::PrimitiveType::None, StateType<T>::layout().name};
    }
    static bool isNull(const T&) { return false; }
    static void write(StateWriter& writer, const T& value) {
        writer.encoder().memberReference(writer.enqueue(&value, &StateTypeDetail::WriteObject<T>));
    }
    static bool read(StateReader& reader, const Nrbf::Value& value, T& out) {
        const Nrbf::Object* object = reader.claim(value);
        return object && StateTypeDetail::ReadObject(reader, *object, out);
    }
};
