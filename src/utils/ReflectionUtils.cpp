/*
 * Classifies a member value by the alternative its variant holds now, without converting it.
 */
#include "utils/ReflectionUtils.h"

namespace {

// The match is on the exact type, so a bool is not taken for an integer kind.
template <typename... Kinds>
bool HoldsOneOf(const MemberValue& value) {
    return (std::holds_alternative<Kinds>(value) || ...);
}

}  // namespace

bool ReflectionUtils::IsNonFloatNumericType(const MemberValue& value) {
    return HoldsOneOf<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t>(value) ||
           IsFloatNumericType(value);
}

bool ReflectionUtils::IsFloatNumericType(const MemberValue& value) {
    return HoldsOneOf<float, double>(value);
}

bool ReflectionUtils::IsLogicType(const MemberValue& value) {
    return std::holds_alternative<bool>(value);
}
