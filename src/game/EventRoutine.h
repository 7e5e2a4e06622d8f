#pragma once

#include "game/EventAbstract.h"

// Routine: a drawn routine card, or the tutorial step's card.
class EventRoutine : public EventAbstract {
public:
    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;
};
