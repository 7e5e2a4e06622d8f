#pragma once

#include "cards/CardConditions.h"
#include "cards/DelayedEvent.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One step of a business or realty card's upgrade ladder. A copy has its own list of events. Of
// the condition lists it reads and saves only need.
class BusinessUpgrade : public CardConditions {
    // Saved games write and read the private fields too.
    friend struct StateRecordTraits<BusinessUpgrade>;

public:
    int32_t price = 0;
    int32_t time = 0;
    int32_t income = 0;
    int32_t delay = 0;

    int32_t pricePercent = 0;
    std::vector<DelayedEvent> delayed;

    // The card's price after the step: pricePercent percent added to cardPrice when set (prices
    // are negative, so a positive percentage makes the card dearer), else the step's own price.
    int32_t GetPrice(int32_t cardPrice) const;
};
