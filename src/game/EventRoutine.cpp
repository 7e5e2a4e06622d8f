#include "game/EventRoutine.h"

#include "game/TutorialCard.h"

void EventRoutine::PrepareCards(Player& player) { PrepareAllowedDeck(player, CardCategory::Routine); }

void EventRoutine::ActivateEvent(Player& player) {
    if (const auto forced = TutorialCard())
        Offer(forced);
    else
        OfferDrawFromPrepared(player);
}
