/*
 * Prepares routine cards, which the tutorial's own card may override.
 */
#include "game/EventRoutine.h"

void EventRoutine::PrepareCards(Player& player) {
    PrepareAllowedDeck(player, CardCategory::Routine);
}

void EventRoutine::ActivateEvent(Player& player) {
    OfferTutorialCardOrDraw(player);
}
