#include "game/EventWeekend.h"

#include "cards/CardsDeck.h"
#include "engine/Random.h"
#include "player/CardDraws.h"
#include "player/Player.h"

void EventWeekend::PrepareCards(Player& player) {
    PrepareNothing(player);
}

void EventWeekend::ActivateEvent(Player& player) {
    // The dream comes with even odds, at most once a game year, while it is not owned. The coin is
    // tossed only when the dream is still possible.
    const bool dreamOwned = player.dream && player.HasCard(player.dream->id());
    if (!player.dream || dreamOwned || player.dreamPassedInThisYear || Random::Range(0, 2) == 1) {
        const CardsDeck* deck = CardsDeck::instance();
        Offer(deck ? CardDraws(*deck).GetWeekendCard(&player) : nullptr);
        return;
    }
    player.dreamPassedInThisYear = true;
    Offer(player.dream);
}
