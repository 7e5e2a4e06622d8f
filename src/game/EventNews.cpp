/*
 * Prepares news cards, which the tutorial's own card may override.
 */
#include "game/EventNews.h"

void EventNews::PrepareCards(Player& player) {
    PrepareAllowedDeck(player, CardCategory::News);
}

void EventNews::ActivateEvent(Player& player) {
    OfferTutorialCardOrDraw(player);
}
