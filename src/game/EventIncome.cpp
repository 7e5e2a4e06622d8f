#include "game/EventIncome.h"

#include "game/ChoiceType.h"
#include "player/Player.h"
#include "ui/UIManager.h"

void EventIncome::PrepareCards(Player& player) { PrepareNothing(player); }

void EventIncome::ActivateEvent(Player&) {
    if (UIManager* ui = UIManager::instance())
        ui->ShowChoice(ChoiceType::Income);
    else
        Resume();
}
