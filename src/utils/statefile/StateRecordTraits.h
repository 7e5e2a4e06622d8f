#pragma once

#include <concepts>
#include <tuple>

// How a record class of the game is written to a state file: its class name and its members in
// order, each with its name in the file and the field that holds it; the member type in the file
// follows from the field's type. A record class declares it next to itself:
//
//   template <> struct StateRecordTraits<SavedSettings> {
//       static constexpr const char* name = "SavedSettings";
//       static constexpr auto members = std::make_tuple(
//           StateMember("soundVolume", &SavedSettings::soundVolume),
//           StateMember("autoBalance", &SavedSettings::autoBalance));
//   };
//
// A private field is reached by befriending the traits (`friend struct StateRecordTraits<Card>;`).
// A subclass names its base (`using Base = Card;`): the base's members come first. A polymorphic base
// held through shared pointers to its subclasses lists them (`using Derived = std::tuple<BasketCard>;`):
// each object keeps its own class in the file, and writing an object of a class not listed fails.
template <typename T>
struct StateRecordTraits;

template <typename Owner, typename Field>
struct StateMemberField {
    using FieldType = Field;
    const char* name;
    Field Owner::*field;
};

template <typename Owner, typename Field>
constexpr StateMemberField<Owner, Field> StateMember(const char* name, Field Owner::*field) {
    return {name, field};
}

template <typename T>
concept StateRecord = requires {
    { StateRecordTraits<T>::name } -> std::convertible_to<const char*>;
    StateRecordTraits<T>::members;
};

template <typename T>
concept StateRecordWithBase = StateRecord<T> && requires {
    typename StateRecordTraits<T>::Base;
};

template <typename T>
concept StateRecordWithDerived = StateRecord<T> && requires {
    typename StateRecordTraits<T>::Derived;
};

// Calls visit with each member of T, the base's first, while it returns true; true when every call did.
template <StateRecord T, typename Visit>
bool ForEachStateMember(Visit&& visit) {
    if constexpr (StateRecordWithBase<T>) {
        if (!ForEachStateMember<typename StateRecordTraits<T>::Base>(visit))
            return false;
    }
    return std::apply([&](const auto&... members) { return (visit(members) && ...); }, StateRecordTraits<T>::members);
}
