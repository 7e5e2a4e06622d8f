#pragma once

#include "game/EventAbstract.h"

#include <cstdint>

// A month cell: a drawn month card and the job's work event; in the tutorial, the month's own card.
class EventMonth : public EventAbstract {
public:
    // The month the cell opens, 1 (January) to 12.
    int32_t month = 1;

    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;

private:
    void ShowTutorialMonth();
};
