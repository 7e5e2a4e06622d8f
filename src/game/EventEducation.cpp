/*
 * Prepares no cards and asks for an education choice instead; when the offer reports false, the
 * queue resumes at once.
 */
#include "game/EventEducation.h"

#include "commands/ChoiceOffer.h"
#include "party/ChoiceType.h"
#include "player/Player.h"

void EventEducation::PrepareCards(Player& player) {
    PrepareNothing(player);
}

void EventEducation::ActivateEvent(Player&) {
    if (!ChoiceOffer::ToCurrentSeat(ChoiceType::Education))
        Resume();
}
