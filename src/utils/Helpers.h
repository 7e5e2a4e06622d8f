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

class Card;
class MarketLot;
class Player;

// Small services the whole game calls: money rounding on magnitude steps, clamped arithmetic,
// the random helpers of the game rules, text utilities and a debug dump of an object.
class Helpers {
public:
    // The ids of the Month cards, in calendar order.
    static constexpr std::array<std::string_view, 12> months{"январь",   "февраль", "март",   "апрель",
                                                             "май",      "июнь",    "июль",   "август",
                                                             "сентябрь", "октябрь", "ноябрь", "декабрь"};

    // Fills a template's "@" variables: each variable in dictionary order replaces every "@name" of
    // the text so far (exact case), so text inserted by one variable is searched by the later ones.
    // An "@" word that names no variable stays.
    // Every occurrence of `what`, left to right, replaced by `with` (which is not searched again).
    static std::string ReplaceAll(std::string text, const std::string& what, const std::string& with);
    static std::string StringWithVars(const std::string& text, const OrderedMap<std::string, std::string>& vars = {});

    // An imprecise value as a range "lo-hi" (one number when both ends meet) that always holds the
    // value: spread by SettingsManager::blurOffsetMinMax, optionally narrowed at random, widened by
    // offsetFactor (downward when negative), rounded outward to money steps. With isCurrency the
    // ends are money texts, the symbol shown once with the upper end. The narrowing draws from the
    // given generator, the rules' one when none is given (windows pass the presentation one).
    static std::string BlurStringFromInt(int32_t value, bool isCurrency, bool randomize, float offsetFactor,
                                         RandomGenerator* draws = nullptr);

    // A whole number grouped by the process locale's conventions, as "{0:n0}" writes it.
    static std::string GroupedNumber(int64_t value);
    // The same with that many decimals ("{0:nD}"); scaled is the value in units of 10^-decimals.
    static std::string GroupedNumber(int64_t scaled, int decimals);

    // The rounding step of an amount: the factor times ten for each of the thresholds 100,
    // 10,000, 100,000 and 1,000,000 that the absolute amount reaches.
    static float levelForMoney(float money, float factor);

    // Rounding to the step of the unrounded amount, in single precision, symmetric about zero:
    // MoneyRound to the nearest step (ties to even), MoneyFloor toward zero, MoneyCeil away from zero.
    static int32_t MoneyRound(float money, float factor);
    static int32_t MoneyRound(int32_t money, float factor);
    static int32_t MoneyFloor(float money, float factor);
    static int32_t MoneyFloor(int32_t money, float factor);
    static int32_t MoneyCeil(float money, float factor);
    static int32_t MoneyCeil(int32_t money, float factor);
    // MoneyFloor with factor 1 on a whole amount of any size, in integers: exact where single
    // precision would round the amount first, and never saturated at the 32-bit range.
    static int64_t MoneyFloorWide(int64_t money);

    // The ladder of rounded amounts from MoneyCeil(min) to MoneyCeil(max), each next amount the
    // previous plus its step. Empty when min rounds above max.
    static std::vector<int32_t> MoneySteps(int32_t min, int32_t max, float factor);

    // Sums and products that saturate instead of wrapping. The bounds are symmetric
    // (plus or minus the type's maximum), so negating a result never overflows.
    static int32_t SafeIntAddition(int64_t a, int64_t b);
    static int64_t SafeLongAddition(int64_t a, int64_t b);
    static int32_t SafeIntMultiply(int32_t a, int32_t b);

    // True when a float drawn from 0 to 1 (both included) is below the likelihood.
    static bool RandomBool(float likelihood);
    // 0 to 99, k drawn with weight k (0 and 99 excepted: 1 and 98).
    static int32_t GetRandomNumber();
    // size letters and digits; empty for a size of 0 or less.
    static std::string RandomString(int32_t size);
    // A uniform choice among the enumeration's declared values (see EnumValues.h).
    template <ListedEnum E>
    static E GetRandomEnum() {
        constexpr auto& values = EnumValues<E>::all;
        static_assert(!values.empty());
        return values[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(values.size())))];
    }

    // A new list with every element negated (the lowest int32 becomes the highest).
    static std::vector<int32_t> InvertedIntList(const std::vector<int32_t>& list);
    // The pieces of a comma list, trimmed, empty ones dropped.
    static std::vector<std::string> SeparateString(const std::string& text);
    // A JSON resource without its whole-line "//" comments, as one line of trimmed lines.
    static std::string RemoveComments(const std::string& json);
    // The base id of an instance id (the text before "#"); none when the id begins with "#".
    static std::optional<std::string> idFromRandomString(const std::string& id);
    static std::string StringFromResolution(const ScreenResolution& resolution);
    // "key=value" pairs joined by ";" in dictionary order.
    static std::string DictToString(const OrderedMap<std::string, std::string>& dictionary);

    // The 34 template variables of a card, in the order that puts every longer name before a
    // name it begins with ("_incomeWithBonus" before "_income").
    static OrderedMap<std::string, std::string> VarsDictWithCard(const Card& card);
    // The 11 template variables of a player, from "player" (its title) to "fineByAge".
    static OrderedMap<std::string, std::string> VarsDictWithPlayer(const Player& player);
    // The card variables of the lot's card, then the lot's own: "lotType", "lot", "seller" and the
    // lot's "price", which keeps the card price's place.
    static OrderedMap<std::string, std::string> VarsDictWithLot(const MarketLot& lot);
    // A share as a whole percentage: 0.2 gives "20%" (half a percent rounds away from zero).
    static std::string PercentText(float share);

    // The debug dump: the type name and " {", one line per member (properties, then fields)
    // holding a text (white space runs shown as one space), a boolean, a number, a character or
    // no value, and "}"; lists, objects and enumerations are left out. "null" for no object.
    template <HasMemberList T>
    static std::string ToString(const T* object) {
        if (object == nullptr)
            return "null";
        const MemberList<T>& members = T::Members();
        return DumpMembers(members.typeName(), members.Read(*object));
    }

    // The object's fields as pretty-printed JSON (keys in the writer's sorted order); members
    // JSON cannot hold as a value (lists, objects, enumerations) are left out.
    template <HasMemberList T>
    static std::string ToJSON(const T& object) {
        return FieldsToJSON(T::Members().Read(object));
    }

private:
    static std::string DumpMembers(const std::string& typeName, const std::vector<MemberReading>& members);
    static std::string FieldsToJSON(const std::vector<MemberReading>& members);
};
