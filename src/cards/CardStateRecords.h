/*
 * Maps each card record to the class name and field names it has in a saved game. A record's trait
 * pairs its name with a tuple of member pointers, one row per stored field. Enums pass through a
 * range-checked primitive, and an action passes as its keyword text, parsed again on reading. The
 * strings and the order of the rows are the format: a C++ field may be renamed freely while its
 * string stays, but a changed string or a moved row changes what the file holds.
 */
#pragma once

#include "cards/ActionCard.h"
#include "cards/BasketCard.h"
#include "cards/BusinessUpgrade.h"
#include "cards/Card.h"
#include "cards/CardOption.h"
#include "cards/DelayedEvent.h"
#include "utils/statefile/StateFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

// How saved games write the card records: their class names and their members in declaration
// order under their field names.

// A category or trend read from a file must name one: the category indexes the card sets.
template <typename Enum, std::size_t Count>
struct StateCheckedEnumPrimitive {
    static constexpr Nrbf::PrimitiveType type = Nrbf::PrimitiveType::Int32;
    static constexpr const char* name = "System.Int32";
    // The number of the enumerator is what the file stores, so renumbering an enum changes the
    // meaning of games already saved.
    static std::uint64_t toBits(Enum value) {
        return StatePrimitive<std::int32_t>::toBits(static_cast<std::int32_t>(value));
    }
    // With a Count of 5 the numbers 0 to 4 are accepted, while -1 and 5 return false and leave out
    // as it was. This is a test of range, not of a list, so the enumerators must run from 0
    // without gaps for every accepted number to name one.
    static bool fromBits(std::uint64_t bits, Enum& out) {
        std::int32_t value = 0;
        if (!StatePrimitive<std::int32_t>::fromBits(bits, value) || value < 0 ||
            static_cast<std::size_t>(value) >= Count)
            return false;
        out = static_cast<Enum>(value);
        return true;
    }
};

// The bound is the constant that also sizes CardDecks, so an accepted category number stays below
// the number of sets.
template <>
struct StatePrimitive<CardCategory> : StateCheckedEnumPrimitive<CardCategory, kCardCategoryCount> {};

// The trend has its own bound. A trend added at the end needs kStockTrendCount to cover it, or a
// card with that trend is written but refused when read back.
template <>
struct StatePrimitive<StockTrend> : StateCheckedEnumPrimitive<StockTrend, kStockTrendCount> {};

// A card's action is saved as its keyword text, and a card read back gets the action those
// keywords make, as the card file's card has.
template <>
struct StateType<std::shared_ptr<const ActionCard>> {
    using Text = std::optional<std::string>;
    // The type answers are those of an optional string, so in the file an action looks like any
    // other text field that may be null.
    static constexpr Nrbf::BinaryType binaryType = Nrbf::BinaryType::String;
    static Nrbf::MemberType memberType() { return StateType<Text>::memberType(); }
    static std::string typeName() { return StateType<Text>::typeName(); }
    // A card without an action is a null pointer here and a null object in the file, and it comes
    // back as a null pointer.
    static bool isNull(const std::shared_ptr<const ActionCard>& value) { return !value; }
    // The writer keeps a view of each text until the file is written: the action's own text.
    static void write(StateWriter& writer, const std::shared_ptr<const ActionCard>& value) {
        // The view points into the action, so the card being saved must keep its action until the
        // file is written.
        if (value)
            writer.text(value->keywords());
        else
            writer.encoder().objectNull();
    }
    // Defined in the source file because it parses through CardsDeck, which this header does not
    // include.
    static bool read(StateReader& reader, const Nrbf::Value& value, std::shared_ptr<const ActionCard>& out);
};

// In these tables a C++ field with a trailing underscore is stored under a name with a leading
// one: targets_ becomes "_targets". The traits reach private fields, so such a class must name its
// trait a friend.
template <>
struct StateRecordTraits<DelayedEvent> {
    static constexpr const char* name = "DelayedEvent";
    static constexpr auto members = std::make_tuple(
        StateMember("delay", &DelayedEvent::delay), StateMember("chance", &DelayedEvent::chance),
        StateMember("income", &DelayedEvent::income), StateMember("time", &DelayedEvent::time),
        StateMember("bonusBusiness", &DelayedEvent::bonusBusiness),
        StateMember("bonusSalary", &DelayedEvent::bonusSalary), StateMember("_targets", &DelayedEvent::targets_),
        StateMember("_give", &DelayedEvent::give_), StateMember("_need", &DelayedEvent::need_),
        StateMember("_shield", &DelayedEvent::shield_), StateMember("price", &DelayedEvent::price),
        StateMember("trend", &DelayedEvent::trend), StateMember("trendFactor", &DelayedEvent::trendFactor),
        StateMember("_remove", &DelayedEvent::remove_), StateMember("_notification", &DelayedEvent::notification_),
        StateMember("_log", &DelayedEvent::log_));
};

// give_, need_, shield_ and remove_ come from the base class CardConditions but are listed as the
// option's own rows, so the saved record is flat and has no base part. The pointers to them are
// therefore pointers to members of CardConditions, which StateMember has to accept.
template <>
struct StateRecordTraits<CardOption> {
    static constexpr const char* name = "CardOption";
    static constexpr auto members = std::make_tuple(
        StateMember("_title", &CardOption::title_), StateMember("price", &CardOption::price),
        StateMember("income", &CardOption::income), StateMember("time", &CardOption::time),
        StateMember("_give", &CardOption::give_), StateMember("_need", &CardOption::need_),
        StateMember("_shield", &CardOption::shield_), StateMember("_remove", &CardOption::remove_),
        StateMember("loanSumMin", &CardOption::loanSumMin), StateMember("loanSumMax", &CardOption::loanSumMax),
        StateMember("loanYearsMin", &CardOption::loanYearsMin), StateMember("loanYearsMax", &CardOption::loanYearsMax),
        StateMember("loanPercent", &CardOption::loanPercent), StateMember("bonusBasket", &CardOption::bonusBasket),
        StateMember("_logTaked", &CardOption::logTaked_), StateMember("delayed", &CardOption::delayed));
};

// Of the four condition fields an option stores, an upgrade stores just need_. A field without a
// row is not saved, so a new one that must survive a load needs its row here too.
template <>
struct StateRecordTraits<BusinessUpgrade> {
    static constexpr const char* name = "BusinessUpgrade";
    static constexpr auto members = std::make_tuple(
        StateMember("price", &BusinessUpgrade::price), StateMember("time", &BusinessUpgrade::time),
        StateMember("income", &BusinessUpgrade::income), StateMember("delay", &BusinessUpgrade::delay),
        StateMember("_need", &BusinessUpgrade::need_), StateMember("pricePercent", &BusinessUpgrade::pricePercent),
        StateMember("delayed", &BusinessUpgrade::delayed));
};

// Derived names the record type that extends Card, and the trait of BasketCard points back through
// Base. A further subclass needs both ends of that link.
template <>
struct StateRecordTraits<Card> {
    static constexpr const char* name = "Card";
    using Derived = std::tuple<BasketCard>;
    // The rows hold fields, not what the accessors return: price_ and loanSumMax_ are stored
    // rather than the results of price() and loanSumMax(). The category row goes through the
    // checked primitive and the action row through the keyword text above.
    static constexpr auto members = std::make_tuple(
        StateMember("category", &Card::category), StateMember("_id", &Card::id_), StateMember("image", &Card::image),
        StateMember("_title", &Card::title_), StateMember("_subtitle", &Card::subtitle_),
        StateMember("_subcategory", &Card::subcategory_), StateMember("_description", &Card::description_),
        StateMember("_logTaked", &Card::logTaked_), StateMember("_logReject", &Card::logReject_),
        StateMember("basePrice", &Card::basePrice), StateMember("_price", &Card::price_),
        StateMember("stockMaxPrice", &Card::stockMaxPrice), StateMember("realtyFactor", &Card::realtyFactor),
        StateMember("_income", &Card::income_), StateMember("time", &Card::time),
        StateMember("bonusBasket", &Card::bonusBasket), StateMember("bonusBusiness", &Card::bonusBusiness),
        StateMember("bonusSalary", &Card::bonusSalary), StateMember("bonusRealty", &Card::bonusRealty),
        StateMember("bonusMood", &Card::bonusMood), StateMember("takedCellIndex", &Card::takedCellIndex),
        StateMember("actionInterval", &Card::actionInterval), StateMember("duration", &Card::duration),
        StateMember("chance", &Card::chance), StateMember("forAllPlayers", &Card::forAllPlayers),
        StateMember("holy", &Card::holy), StateMember("predictable", &Card::predictable),
        StateMember("canBeSaled", &Card::canBeSaled), StateMember("priceQuitWork", &Card::priceQuitWork),
        StateMember("priceFiredWork", &Card::priceFiredWork), StateMember("book", &Card::book),
        StateMember("options", &Card::options), StateMember("reject", &Card::reject),
        StateMember("rejectGive", &Card::rejectGive), StateMember("reuse", &Card::reuse),
        StateMember("_give", &Card::give_), StateMember("_need", &Card::need_), StateMember("_shield", &Card::shield_),
        StateMember("_remove", &Card::remove_), StateMember("action", &Card::action),
        StateMember("upgradeLevel", &Card::upgradeLevel), StateMember("upgrades", &Card::upgrades),
        StateMember("delayed", &Card::delayed), StateMember("botRate", &Card::botRate),
        StateMember("loanSumMin", &Card::loanSumMin), StateMember("_loanSumMax", &Card::loanSumMax_),
        StateMember("loanYearsMin", &Card::loanYearsMin), StateMember("loanYearsMax", &Card::loanYearsMax),
        StateMember("loanPercent", &Card::loanPercent), StateMember("loanMonthlyMain", &Card::loanMonthlyMain),
        StateMember("loanMonthlyPercent", &Card::loanMonthlyPercent), StateMember("_targets", &Card::targets_),
        StateMember("shortPosition", &Card::shortPosition), StateMember("mutualMember", &Card::mutualMember),
        StateMember("stockTrend", &Card::stockTrend), StateMember("stockDefaultChance", &Card::stockDefaultChance),
        StateMember("stockDefaultOffsetDown", &Card::stockDefaultOffsetDown),
        StateMember("stockDefaultOffsetUp", &Card::stockDefaultOffsetUp),
        StateMember("stockTrendFactor", &Card::stockTrendFactor), StateMember("stockHistory", &Card::stockHistory),
        StateMember("stockCount", &Card::stockCount), StateMember("buyedStockPrice", &Card::buyedStockPrice),
        StateMember("dividendMax", &Card::dividendMax), StateMember("zeroDividendChance", &Card::zeroDividendChance),
        StateMember("hasOwnCard", &Card::hasOwnCard), StateMember("resetOwnCard", &Card::resetOwnCard),
        StateMember("maxOwnCardInMonths", &Card::maxOwnCardInMonths),
        StateMember("ownCardSetter", &Card::ownCardSetter), StateMember("ownCardInMonths", &Card::ownCardInMonths),
        StateMember("hasOwnVar", &Card::hasOwnVar), StateMember("resetOwnVar", &Card::resetOwnVar),
        StateMember("maxOwnVarInMonths", &Card::maxOwnVarInMonths), StateMember("ownVarSetter", &Card::ownVarSetter),
        StateMember("costInPoints", &Card::costInPoints), StateMember("isNamedCard", &Card::isNamedCard),
        StateMember("name", &Card::name));
};

template <>
struct StateRecordTraits<BasketCard> {
    static constexpr const char* name = "BasketCard";
    using Base = Card;
    // Empty because a basket card adds no stored field; those of Card come through Base. A field
    // added to BasketCard is lost on saving until it has a row here.
    static constexpr auto members = std::make_tuple();
};
