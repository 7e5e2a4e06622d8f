#pragma once

#include "game/EventAbstract.h"

// An income opportunity: the choice of a business, realty or stocks.
class EventIncome : public EventAbstract {
public:
    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;
};
