#pragma once

#include "cards/LanguageTexts.h"
#include "market/StockTrend.h"

#include <cstdint>
#include <string>

// A deferred effect of a card: due after `delay` months, it changes the card's income, time,
// bonuses, gives and targets, pays or charges money and may start a stock trend. A copy is a
// field-by-field copy that shares the two text dictionaries.
class DelayedEvent {
public:
    int32_t delay = 0;
    float chance = 0;
    int32_t income = 0;
    int32_t time = 0;
    float bonusBusiness = 0;
    float bonusSalary = 0;

private:
    std::string targets_;
    std::string give_;
    std::string need_;
    std::string shield_;

public:
    int32_t price = 0;
    StockTrend trend = StockTrend::Free;
    float trendFactor = 0;

private:
    std::string remove_;
    SharedLanguageTexts notification_ = NewLanguageTexts();
    SharedLanguageTexts log_ = NewLanguageTexts();

public:
    const std::string& targets() const { return targets_; }
    const std::string& give() const { return give_; }
    const std::string& need() const { return need_; }
    const std::string& shield() const { return shield_; }
    const std::string& remove() const { return remove_; }
};
