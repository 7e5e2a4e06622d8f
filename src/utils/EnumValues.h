#pragma once

#include <array>
#include <concepts>
#include <type_traits>

// The declared values of an enumeration, in declaration order. C++ cannot list them, so an
// enumeration that is drawn at random specializes this once, beside its declaration:
//   template <> struct EnumValues<Colour> {
//       static constexpr std::array all{Colour::Red, Colour::Green};
//   };
template <typename E>
struct EnumValues;

template <typename E>
concept ListedEnum = std::is_enum_v<E> && requires {
    {EnumValues<E>::all.size()};
    { EnumValues<E>::all[0] } -> std::convertible_to<E>;
};
