#pragma once

#include "game/EventAbstract.h"

#include <cstdint>

// A month cell: a drawn month action card and the job's work event. The tutorial's month card comes
// through the draw too: a "месяц" action shows the month's card, which in the tutorial is its own.
class EventMonth : public EventAbstract {
public:
    // The month the cell opens, 1 (January) to 12.
    int32_t month = 1;

    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;
};
