#pragma once

#include "engine/Random.h"
#include "utils/EnumValues.h"
#include "utils/MemberList.h"
#include "utils/OrderedMap.h"
#include "utils/ScreenResolution.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small services the whole game calls: money rounding on magnitude steps, clamped arithmetic,
// the random helpers of the game rules, text utilities and a debug dump of an object. A namespace,
// so that the helpers that need a card, a player or the settings join it from their own folders
// (config/AmountText.h, cards/CardVars.h, player/PlayerVars.h, player/TextWithVars.h).
namespace Helpers {

namespace detail {
std::string DumpMembers(const std::string& typeName, const std::vector<MemberReading>& members);
std::string FieldsToJSON(const std::vector<MemberReading>& members);
}  // namespace detail

// The ids of the Month cards, in calendar order.
inline constexpr std::array<std::string_view, 12> months{
    "январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"};

// Every occurrence of `what`, left to right, replaced by `with` (which is not searched again).
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with);

// The rounding step of an amount: the factor times ten for each of the thresholds 100,
// 10,000, 100,000 and 1,000,000 that the absolute amount reaches.
float levelForMoney(float money, float factor);

// Rounding to the step of the unrounded amount, in single precision, symmetric about zero:
// MoneyRound to the nearest step (ties to even), MoneyFloor toward zero, MoneyCeil away from zero.
int32_t MoneyRound(float money, float factor);
int32_t MoneyRound(int32_t money, float factor);
int32_t MoneyFloor(float money, float factor);
int32_t MoneyFloor(int32_t money, float factor);
int32_t MoneyCeil(float money, float factor);
int32_t MoneyCeil(int32_t money, float factor);
// MoneyFloor with factor 1 on a whole amount of any size, in integers: exact where single
// precision would round the amount first, and never saturated at the 32-bit range.
int64_t MoneyFloorWide(int64_t money);

// The ladder of rounded amounts from MoneyCeil(min) to MoneyCeil(max), each next amount the
// previous plus its step. Empty when min rounds above max.
std::vector<int32_t> MoneySteps(int32_t min, int32_t max, float factor);

// Sums and products that saturate instead of wrapping. The bounds are symmetric
// (plus or minus the type's maximum), so negating a result never overflows.
int32_t SafeIntAddition(int64_t a, int64_t b);
int64_t SafeLongAddition(int64_t a, int64_t b);
int32_t SafeIntMultiply(int32_t a, int32_t b);

// True when a float drawn from 0 to 1 (both included) is below the likelihood.
bool RandomBool(float likelihood);
// 0 to 99, k drawn with weight k (0 and 99 excepted: 1 and 98).
int32_t GetRandomNumber();
// size letters and digits; empty for a size of 0 or less.
std::string RandomString(int32_t size);
// A uniform choice among the enumeration's declared values (see EnumValues.h).
template <ListedEnum E>
E GetRandomEnum() {
    constexpr auto& values = EnumValues<E>::all;
    static_assert(!values.empty());
    return values[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(values.size())))];
}

// A new list with every element negated (the lowest int32 becomes the highest).
std::vector<int32_t> InvertedIntList(const std::vector<int32_t>& list);
// The pieces of a comma list, trimmed, empty ones dropped.
std::vector<std::string> SeparateString(const std::string& text);
// A JSON resource without its whole-line "//" comments, as one line of trimmed lines.
std::string RemoveComments(const std::string& json);
// The base id of an instance id (the text before "#"); none when the id begins with "#".
std::optional<std::string> idFromRandomString(const std::string& id);
std::string StringFromResolution(const ScreenResolution& resolution);
// "key=value" pairs joined by ";" in dictionary order.
std::string DictToString(const OrderedMap<std::string, std::string>& dictionary);

// A share as a whole percentage: 0.2 gives "20%" (half a percent rounds away from zero).
std::string PercentText(float share);

// The debug dump: the type name and " {", one line per member (properties, then fields)
// holding a text (white space runs shown as one space), a boolean, a number, a character or
// no value, and "}"; lists, objects and enumerations are left out. "null" for no object.
template <HasMemberList T>
std::string ToString(const T* object) {
    if (object == nullptr)
        return "null";
    const MemberList<T>& members = T::Members();
    return detail::DumpMembers(members.typeName(), members.Read(*object));
}

// The object's fields as pretty-printed JSON (keys in the writer's sorted order); members
// JSON cannot hold as a value (lists, objects, enumerations) are left out.
template <HasMemberList T>
std::string ToJSON(const T& object) {
    return detail::FieldsToJSON(T::Members().Read(object));
}

}  // namespace Helpers
