#pragma once

#include "game/EventAbstract.h"

// A weekend: now and then the dream, else a weekend or people card.
class EventWeekend : public EventAbstract {
public:
    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;
};
