#pragma once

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
class CardOption {
    // Saved games write and read the private fields too.
    friend struct StateRecordTraits<CardOption>;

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

    // The label of the current language, an empty one included; "#", the language and
    // ":title" without one.
    std::string title() const;
    // The log line of the current language; "" without one.
    std::string logTaked() const;
    // The setters share the given dictionary; the getters return a copy.
    void SetTitleDict(SharedLanguageTexts texts);
    LanguageTexts GetTitleDict() const { return CardTexts::Of(title_); }
    void SetLogTakedDict(SharedLanguageTexts texts);
    LanguageTexts GetLogTakedDict() const { return CardTexts::Of(logTaked_); }

    // Condition lists, stored lower-cased.
    const std::string& give() const { return give_; }
    void setGive(std::string_view give);
    const std::string& need() const { return need_; }
    void setNeed(std::string_view need);
    const std::string& shield() const { return shield_; }
    void setShield(std::string_view shield);
    const std::string& remove() const { return remove_; }
    void setRemove(std::string_view remove);
};
