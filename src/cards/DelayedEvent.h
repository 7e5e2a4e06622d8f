#pragma once

#include "cards/CardConditions.h"
#include "cards/LanguageTexts.h"
#include "cards/StockTrend.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// A deferred effect of a card: due after `delay` months, it changes the card's income, time,
// bonuses, gives and targets, pays or charges money and may start a stock trend. A copy is a
// field-by-field copy that shares the two text dictionaries.
class DelayedEvent : public CardConditions {
    // Saved games write and read the private fields too.
    friend struct StateRecordTraits<DelayedEvent>;

public:
    int32_t delay = 0;
    float chance = 0;
    int32_t income = 0;
    int32_t time = 0;
    float bonusBusiness = 0;
    float bonusSalary = 0;

private:
    std::string targets_;

public:
    int32_t price = 0;
    StockTrend trend = StockTrend::Free;
    float trendFactor = 0;

private:
    SharedLanguageTexts notification_ = NewLanguageTexts();
    SharedLanguageTexts log_ = NewLanguageTexts();

public:
    // The targets list, stored lower-cased like the condition lists.
    const std::string& targets() const { return targets_; }
    void setTargets(std::string_view targets);

    // The texts of the current language; "" without one.
    std::string notification() const;
    std::string log() const;
    // The setters share the given dictionary.
    void SetNotificationDict(SharedLanguageTexts texts);
    void SetLogDict(SharedLanguageTexts texts);
};
