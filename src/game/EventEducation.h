#pragma once

#include "game/EventAbstract.h"

// An education offer: the three-way choice of a course.
class EventEducation : public EventAbstract {
public:
    void ActivateEvent(Player& player) override;
    void PrepareCards(Player& player) override;
};
