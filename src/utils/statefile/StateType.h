#pragma once

#include "utils/statefile/NrbfValue.h"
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
//   writeObject(writer, id, value) and readClass(reader, found, out)
// for its object record, which the stream holds apart from the members that refer to it (readClass
// reads the members once the class header is read).
template <typename T>
struct StateType;

template <typename T>
concept StateSerializable = requires {
    StateType<T>::binaryType;
};

namespace StateTypeDetail {

inline constexpr const char* kSystemLibrary = ", mscorlib";

// Writes the object record of a T, one level deeper, as its reader reads it.
template <typename T>
void WriteObject(StateWriter& writer, std::int32_t id, const void* object) {
    if (!writer.enter())
        return;
    StateType<T>::writeObject(writer, id, *static_cast<const T*>(object));
    writer.leave();
}

// Reads the object record of a T held by value, one level deeper.
template <typename T>
bool ReadObject(StateReader& reader, void* out, const Nrbf::ObjectStart& start, std::int32_t) {
    if (!reader.enter())
        return false;
    bool read = StateType<T>::readObject(reader, start, *static_cast<T*>(out));
    reader.leave();
    return read;
}

// One address per type, to tell apart the types a shared object is asked for under.
template <typename T>
const void* TypeTag() {
    static const char tag = 0;
    return &tag;
}

}  // namespace StateTypeDetail

// The common part of the types written as objects of their own (records, lists, dictionaries) and
// held by value: the member refers to the object, which follows later in the stream (or is written
// in the member's place) and belongs to that member alone. StateType<T> gives layout() and binaryType.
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
        return reader.held(value, &out, &StateTypeDetail::ReadObject<T>);
    }
    // The object record, its type byte and id read: the class header, then the members, which
    // StateType<T>::readClass reads.
    static bool readObject(StateReader& reader, const Nrbf::ObjectStart& start, T& out) {
        StateReader::FoundClass found;
        return reader.classHeader(start, StateType<T>::layout(), found) && StateType<T>::readClass(reader, found, out);
    }
};
