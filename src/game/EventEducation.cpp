#include "game/EventEducation.h"

#include "party/ChoiceType.h"
#include "party/ScreenRequests.h"
#include "player/Player.h"

void EventEducation::PrepareCards(Player& player) {
    PrepareNothing(player);
}

void EventEducation::ActivateEvent(Player&) {
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowChoice(ChoiceType::Education);
    else
        Resume();
}
