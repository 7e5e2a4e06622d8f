#pragma once

#include "game/EventAbstract.h"

// News: a drawn news card, or the tutorial step's card.
class EventNews : public EventAbstract {
public:
    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;
};
