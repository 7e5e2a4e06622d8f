#pragma once

#include "utils/statefile/StatePrimitiveTypes.h"
#include "utils/statefile/StateRecordTraits.h"
#include "utils/statefile/StateType.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

// A record class of the game: a class of the game's library whose members are those its traits list.
template <StateRecord T>
struct StateType<T> : StateObjectType<T> {
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::Class;

    static const Nrbf::ClassLayout& layout() {
        static const Nrbf::ClassLayout layout = [] {
            Nrbf::ClassLayout made;
            made.name = StateRecordTraits<T>::name;
            made.libraryName = Nrbf::kLibraryName;
            ForEachStateMember<T>([&](const auto& member) {
                using Field = typename std::decay_t<decltype(member)>::FieldType;
                made.memberNames.emplace_back(member.name);
                made.memberTypes.push_back(StateType<Field>::memberType());
                return true;
            });
            return made;
        }();
        return layout;
    }

    // From the name alone, not the layout: a record may hold records of its own class.
    static Nrbf::MemberType memberType() { return {binaryType, Nrbf::PrimitiveType::None, StateRecordTraits<T>::name}; }
    static std::string typeName() { return std::string(StateRecordTraits<T>::name) + ", " + Nrbf::kLibraryName; }

    static void writeObject(StateWriter& writer, std::int32_t id, const T& value) {
        writer.classHeader(id, layout());
        ForEachStateMember<T>([&](const auto& member) {
            using Field = typename std::decay_t<decltype(member)>::FieldType;
            StateType<Field>::write(writer, value.*(member.field));
            return true;
        });
    }

    // Members are bound by name: one the file lacks keeps its default. A class of this build's
    // layout, nearly every class of a file, is read straight in its order; one of another version
    // member by member in the file's order.
    static bool readClass(StateReader& reader, const StateReader::FoundClass& found, T& out) {
        const StateReader::Binding* binding = reader.bind(found, layout());
        if (!binding)
            return false;
        StateReader::At at(reader);
        if (binding->inOrder)
            return ForEachStateMember<T>([&](const auto& member) { return readMember(reader, at, member, out); });
        for (std::size_t j = 0; j < binding->members.size(); ++j) {
            const std::int32_t index = binding->members[j];
            if (!(index == StateReader::kSkipped ? reader.skip(found.layout->memberTypes[j])
                                                 : readMemberAt(reader, at, static_cast<std::size_t>(index), out)))
                return false;
        }
        return true;
    }

private:
    // A primitive member is read straight into its field; the step is marked only for a fault the
    // reader describes, a parser's fault giving its own position.
    template <typename Member>
    static bool readMember(StateReader& reader, StateReader::At& at, const Member& member, T& out) {
        using Field = typename Member::FieldType;
        if constexpr (StateType<Field>::binaryType == Nrbf::BinaryType::Primitive) {
            std::uint64_t bits = 0;
            if (!reader.parser().primitiveBits(StatePrimitive<Field>::type, bits))
                return false;
            if (StatePrimitive<Field>::fromBits(bits, out.*(member.field)))
                return true;
            at.to(member.name);
            return reader.failOutOfRange();
        } else {
            at.to(member.name);
            Nrbf::Value value;
            return reader.parser().value(value) && StateType<Field>::read(reader, value, out.*(member.field));
        }
    }

    // The member of the given index in the order of the traits, the base's first.
    static bool readMemberAt(StateReader& reader, StateReader::At& at, std::size_t index, T& out) {
        std::size_t visited = 0;
        bool read = false;
        ForEachStateMember<T>([&](const auto& member) {
            if (visited++ != index)
                return true;
            read = readMember(reader, at, member, out);
            return false;
        });
        return read;
    }
};

namespace StateTypeDetail {

template <typename T>
struct Subclasses {
    using type = std::tuple<>;
};

template <StateRecordWithDerived T>
struct Subclasses<T> {
    using type = typename StateRecordTraits<T>::Derived;
};

template <typename T, typename Derived = typename Subclasses<T>::type>
struct SharedObject;

// A shared object keeps its own class in the stream: the subclasses a base lists are tried first,
// when writing by the object's dynamic class and when reading by the class name in the file.
template <typename T, typename... Derived>
struct SharedObject<T, std::tuple<Derived...>> {
    static std::int32_t enqueue(StateWriter& writer, const T& value) {
        std::int32_t id = 0;
        if ((enqueueAs<Derived>(writer, value, id) || ...))
            return id;
        // A subclass the traits do not list would be written without its class and its members.
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(value) != typeid(T))
                writer.fail("a subclass of " + StateType<T>::layout().name +
                            " is not listed among its derived classes");
        }
        return writer.enqueueShared(&value, &WriteObject<T>, TypeTag<T>());
    }

    // Makes the object of the record's class, which the slot then holds, and reads it.
    static bool make(StateReader& reader, void* slot, const Nrbf::ObjectStart& start, std::int32_t) {
        StateReader::FoundClass found;
        if (!reader.classHeader(start, StateType<T>::layout(), found))
            return false;
        bool read = false;
        if ((makeAs<Derived>(reader, slot, found, read) || ...))
            return read;
        return makeAs<T>(reader, slot, found, read) && read;
    }

private:
    template <typename Subclass>
    static bool enqueueAs(StateWriter& writer, const T& value, std::int32_t& id) {
        if (typeid(value) != typeid(Subclass))
            return false;
        id = writer.enqueueShared(static_cast<const Subclass*>(&value), &WriteObject<Subclass>, TypeTag<T>());
        return true;
    }

    template <typename Made>
    static bool makeAs(StateReader& reader, void* slot, const StateReader::FoundClass& found, bool& read) {
        if constexpr (!std::is_same_v<Made, T>) {
            if (found.layout->name != StateRecordTraits<Made>::name)
                return false;
        }
        std::shared_ptr<Made> made = std::make_shared<Made>();
        Made& object = *made;
        // Kept as the base: the pointers it is handed to cast back from there.
        StateReader::Making making(reader, slot, std::shared_ptr<T>(std::move(made)));
        read = reader.enter();
        if (read) {
            read = StateType<Made>::readClass(reader, found, object);
            reader.leave();
        }
        return true;
    }
};

}  // namespace StateTypeDetail

// A shared pointer: null, or an object that is written once however many pointers share it, and
// read back as one object shared by the same pointers.
template <typename Pointee>
struct StateType<std::shared_ptr<Pointee>> {
    using T = std::remove_const_t<Pointee>;
    static_assert(StateType<T>::binaryType == Nrbf::BinaryType::Class ||
                      StateType<T>::binaryType == Nrbf::BinaryType::SystemClass,
                  "only records, lists and dictionaries are shared");

    static constexpr Nrbf::BinaryType binaryType = StateType<T>::binaryType;
    static Nrbf::MemberType memberType() { return StateType<T>::memberType(); }
    static std::string typeName() { return StateType<T>::typeName(); }
    static bool isNull(const std::shared_ptr<Pointee>& value) { return !value; }

    static void write(StateWriter& writer, const std::shared_ptr<Pointee>& value) {
        if (value)
            writer.encoder().memberReference(StateTypeDetail::SharedObject<T>::enqueue(writer, *value));
        else
            writer.encoder().objectNull();
    }

    static bool read(StateReader& reader, const Nrbf::Value& value, std::shared_ptr<Pointee>& out) {
        if (value.kind == Nrbf::Value::Kind::Null) {
            out.reset();
            return true;
        }
        return reader.shared(value, &out, &assign, StateTypeDetail::TypeTag<T>(),
                             &StateTypeDetail::SharedObject<T>::make);
    }

private:
    static void assign(void* out, const std::shared_ptr<void>& object) {
        *static_cast<std::shared_ptr<Pointee>*>(out) = std::static_pointer_cast<T>(object);
    }
};
