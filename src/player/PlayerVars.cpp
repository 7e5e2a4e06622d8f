/*
 * Builds the dictionaries from variable name to display text that templates are filled from, one
 * for a player and one for a marketplace lot. Values are turned into text at the time of the call,
 * so a dictionary does not follow later changes to the player or lot.
 */
#include "player/PlayerVars.h"

#include "cards/Card.h"
#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/VariableText.h"
#include "player/MarketLot.h"
#include "player/Player.h"
#include "utils/CustomExtentions.h"

OrderedMap<std::string, std::string> Helpers::VarsDictWithPlayer(const Player& player) {
    using units = Localization::units;
    using VariableText::Counted;
    using VariableText::Money;
    const int32_t years = player.yearsPassed();
    return {
        {"player", player.title},
        {"cashflow", Money(player.cashflow())},
        {"balanceIncome", Money(player.income)},
        {"balanceExpense", Money(player.expense)},
        {"balanceActive", Money(player.active)},
        {"balancePassive", Money(player.passive)},
        {"balanceTime", Counted(player.time, units::time())},
        {"year", Counted(years, units::yearForValue(years))},
        {"hourPrice", units::CurrencyPerHourFormat(player.hourPrice())},
        {"age", Counted(player.Age, units::yearForValue(player.Age))},
        {"fineByAge", Counted(player.AgePassiveFine, units::time())},
    };
}

OrderedMap<std::string, std::string> Helpers::VarsDictWithLot(const MarketLot& lot) {
    // "lotType" comes before "lot" because templates are filled in dictionary order: the other way
    // round, "@lotType" would turn into the card's title followed by "Type".
    const OrderedMap<std::string, std::string> lotVars{
        {"lotType", lot.TypeToString()},
        {"lot", lot.card->title()},
        {"seller", lot.SellerTitle()},
        {"price", VariableText::UnsignedMoney(lot.price)},
    };
    return CustomExtentions::MergeLeft(VarsDictWithCard(*lot.card), lotVars);
}
