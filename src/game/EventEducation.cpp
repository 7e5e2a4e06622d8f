#include "game/EventEducation.h"

#include "game/ChoiceType.h"
#include "player/Player.h"
#include "ui/UIManager.h"

void EventEducation::PrepareCards(Player& player) { PrepareNothing(player); }

void EventEducation::ActivateEvent(Player&) {
    if (UIManager* ui = UIManager::instance())
        ui->ShowChoice(ChoiceType::Education);
    else
        Resume();
}
