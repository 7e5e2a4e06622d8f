#include "game/EventNews.h"

#include "game/TutorialCard.h"

void EventNews::PrepareCards(Player& player) { PrepareAllowedDeck(player, CardCategory::News); }

void EventNews::ActivateEvent(Player& player) {
    if (const auto forced = TutorialCard())
        Offer(forced);
    else
        OfferDrawFromPrepared(player);
}
