#pragma once

#include "cards/DelayedEvent.h"
#include "cards/LanguageTexts.h"

#include <cstdint>
#include <string>
#include <vector>

// One selectable variant of a card; choosing it makes the offered copy that variant. A copy has
// its own list of events and shares the title and log dictionaries.
class CardOption {
private:
    SharedLanguageTexts title_ = NewLanguageTexts();

public:
    int32_t price = 0;
    int32_t income = 0;
    int32_t time = 0;

private:
    std::string give_;
    std::string need_;
    std::string shield_;
    std::string remove_;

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

    const std::string& give() const { return give_; }
    const std::string& need() const { return need_; }
    const std::string& shield() const { return shield_; }
    const std::string& remove() const { return remove_; }
};
