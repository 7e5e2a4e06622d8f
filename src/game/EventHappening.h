#pragma once

#include "game/EventAbstract.h"

// A happening, the red cell: a drawn happening card.
class EventHappening : public EventAbstract {
public:
    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;
};
