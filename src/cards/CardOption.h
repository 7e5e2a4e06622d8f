#pragma once

#include "cards/CardConditions.h"
#include "cards/CardTexts.h"
#include "cards/DelayedEvent.h"
#include "cards/LanguageTexts.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One selectable variant of a card; choosing it makes the offered copy that variant. A copy has
// its own list of events and shares the title and log dictionaries.
class CardOption : public CardConditions {
    // Saved games write and read the private fields too.
    friend struct StateRecordTraits<CardOption>;

private:
    SharedLanguageTexts title_ = NewLanguageTexts();

public:
    int32_t price = 0;
    int32_t income = 0;
    int32_t time = 0;

public:
    int32_t loanSumMin = 0;
    int32_t loanSumMax = 0;
    int32_t loanYearsMin = 0;
    int32_t loanYearsMax = 0;
    float loanPercent = 0;
    float bonusBasket = 0;

private:
    SharedLanguageTexts logTaked_ = NewLanguageTexts();

public:
    std::vector<DelayedEvent> delayed;

    // The label of the current language, an empty one included, its "@price" the option's price;
    // "#", the language and ":title" without one.
    std::string title() const;
    // The log line of the current language; "" without one.
    std::string logTaked() const;
    // The setters share the given dictionary; the getters return a copy.
    void SetTitleDict(SharedLanguageTexts texts);
    LanguageTexts GetTitleDict() const { return CardTexts::Of(title_); }
    const SharedLanguageTexts& SharedTitleDict() const { return title_; }
    void SetLogTakedDict(SharedLanguageTexts texts);
    LanguageTexts GetLogTakedDict() const { return CardTexts::Of(logTaked_); }
};
