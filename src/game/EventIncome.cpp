#include "game/EventIncome.h"

#include "party/ChoiceType.h"
#include "party/ScreenRequests.h"
#include "player/Player.h"

void EventIncome::PrepareCards(Player& player) {
    PrepareNothing(player);
}

void EventIncome::ActivateEvent(Player&) {
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowChoice(ChoiceType::Income);
    else
        Resume();
}
