#pragma once

#include "engine/Debug.h"
#include "utils/MemberList.h"

#include <string>
#include <string_view>

// Reading a property by name and classifying values, through the member lists of MemberList.h.
class ReflectionUtils {
public:
    // The value of the object's property of that name; none (NullValue) for no object or no
    // such property.
    template <HasMemberList T>
    static MemberValue GetPropValue(const T* object, std::string_view name) {
        if (object == nullptr)
            return NullValue{};
        const MemberList<T>& members = T::Members();
        if (std::optional<MemberValue> value = members.ReadProperty(*object, name))
            return *std::move(value);
        Debug::LogWarning("GetPropValue: " + members.typeName() + " has no property '" + std::string(name) + "'");
        return NullValue{};
    }

    // Every numeric kind, the floating ones included.
    static bool IsNonFloatNumericType(const MemberValue& value);
    static bool IsFloatNumericType(const MemberValue& value);
    static bool IsLogicType(const MemberValue& value);
};
