/*
 * Turns a card's figures into the texts that fill its templates. VarsDictWithCard reads the card's
 * computed values once, since several feed more than one row, and formats them as money, counted
 * units or percentages. Two helpers choose the figure where it depends on the kind of card: the
 * hours shown and the profit.
 */
#include "cards/CardVars.h"

#include "cards/Card.h"
#include "config/Localization.h"
#include "config/VariableText.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"

#include <cstdlib>

namespace {

// The hours a card shows: a time-management course still under way shows what it will give.
int32_t HoursOfCard(const Card& card) {
    // front() needs at least one delayed event, so the delay test has to come before it.
    return card.isTimeManagement() && card.delay() > 0 ? card.delayed.front().time : card.time;
}

// What a deposit earns in a year, or what a short stock position has gained.
int32_t ProfitOfCard(const Card& card) {
    // The sign is turned because a deposit's rate is held as a negative number: a loanPercent of
    // -0.05 on a price of 1000 gives 50.
    if (card.isDeposit())
        return SafeConvert::ToInt32(-(card.loanPercent * static_cast<float>(card.price())));
    if (card.isStock() && card.shortPosition) {
        // The original price is widened before it is negated, so the lowest 32-bit value cannot
        // overflow. With a stockCount of -10, an original price of 100 and a price of 80, the
        // change is -20 and the profit 200.
        const int32_t change = Helpers::SafeIntAddition(card.price(), -static_cast<int64_t>(card.priceOriginal()));
        return Helpers::SafeIntMultiply(card.stockCount, change);
    }
    return 0;
}

}  // namespace

OrderedMap<std::string, std::string> Helpers::VarsDictWithCard(const Card& card) {
    using units = Localization::units;
    using VariableText::Counted;
    using VariableText::Money;
    using VariableText::UnsignedMoney;
    const std::string title = card.title();
    const int32_t incomeWithBonus = card.incomeWithBonus();
    const int32_t income = card.income();
    const int32_t priceOriginal = card.priceOriginal();
    const int32_t price = card.price();
    const int32_t hours = HoursOfCard(card);
    // A new row goes before any row whose name it begins with. "_time" keeps the sign and "time"
    // drops it, so hours of -8 give -8 and 8.
    return {
        {"card", title},
        {"work", title},
        {"title", title},
        {"target", card.targets()},
        {"trendOffset", card.targets()},
        {"subcategory", card.subcategory()},
        {"subtitle", card.subtitle()},
        {"_incomeWithBonus", Money(incomeWithBonus)},
        {"incomeWithBonus", UnsignedMoney(incomeWithBonus)},
        {"_income", Money(income)},
        {"income", UnsignedMoney(income)},
        {"_priceOriginal", Money(priceOriginal)},
        {"priceOriginal", UnsignedMoney(priceOriginal)},
        {"_price", Money(price)},
        {"price", UnsignedMoney(price)},
        {"sum", UnsignedMoney(card.isStock() ? card.stockSum() : price)},
        {"_time", Counted(hours, units::time())},
        {"time", Counted(std::llabs(hours), units::time())},
        {"duration", Counted(card.duration, units::month())},
        {"delay", Counted(card.delay(), units::month())},
        {"count", Counted(card.stockCount, units::item())},
        {"percent", PercentText(card.loanPercent)},
        {"bonusBasket", PercentText(card.bonusBasket)},
        {"bonusBusiness", PercentText(card.bonusBusiness)},
        {"bonusRealty", PercentText(card.bonusRealty)},
        {"bonusSalary", PercentText(card.bonusSalary)},
        {"loanPercent", PercentText(card.loanPercent)},
        // The year word of whole years, so every term under twelve takes the word for 0.
        {"loanYearsMax", Counted(card.loanYearsMax, units::yearForValue(card.loanYearsMax / 12))},
        {"loanSumMax", Money(card.loanSumMax())},
        {"hourPrice", units::CurrencyPerHourFormat(card.hourPrice())},
        {"koi", PercentText(card.koi())},
        {"quitWork", UnsignedMoney(card.priceQuitWork)},
        {"fireWork", UnsignedMoney(card.priceFiredWork)},
        {"profit", Money(ProfitOfCard(card))},
    };
}
