/*
 * Prepares the allowed happening cards, then offers one drawn from them.
 */
#include "game/EventHappening.h"

void EventHappening::PrepareCards(Player& player) {
    PrepareAllowedDeck(player, CardCategory::Happening);
}

void EventHappening::ActivateEvent(Player& player) {
    OfferDrawFromPrepared(player);
}
