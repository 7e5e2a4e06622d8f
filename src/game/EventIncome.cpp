/*
 * Prepares no cards and asks for an income choice instead; when the offer reports false, the queue
 * resumes at once.
 */
#include "game/EventIncome.h"

#include "commands/ChoiceOffer.h"
#include "party/ChoiceType.h"
#include "player/Player.h"

void EventIncome::PrepareCards(Player& player) {
    PrepareNothing(player);
}

void EventIncome::ActivateEvent(Player&) {
    if (!ChoiceOffer::ToCurrentSeat(ChoiceType::Income))
        Resume();
}
