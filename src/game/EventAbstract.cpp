/*
 * Turns a landing into either an offered card or a resumed queue. Preparation comes first: the
 * deck task fills the player's prepared cards, or an empty set is stored at once for cells that
 * draw nothing. The offer helpers then read that set, and each branch without an offer goes
 * through Resume, so that the turn does not stall.
 */
#include "game/EventAbstract.h"
#include "player/CardOffer.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/BoardCell.h"
#include "game/GameManager.h"
#include "game/TutorialCard.h"
#include "party/ScreenRequests.h"
#include "player/CardDraws.h"
#include "player/Player.h"

BoardCell* EventAbstract::cell() const {
    return gameObject()->getComponent<BoardCell>();
}

void EventAbstract::RegisterWithCell() {
    if (BoardCell* owner = cell())
        owner->eventScript = this;
    else
        Debug::LogError("EventAbstract: an event on '" + gameObject()->name() + "' has no board cell");
}

void EventAbstract::PrepareAllowedDeck(Player& player, CardCategory category) {
    if (const CardsDeck* deck = CardsDeck::instance()) {
        startTask(CardDraws(*deck).GetAllowedDeckProcess(category, &player));
    } else {
        Debug::LogError("PrepareCards: no card database in the scene, nothing is prepared");
        PrepareNothing(player);
    }
}

void EventAbstract::PrepareNothing(Player& player) {
    // An empty set is stored rather than none, so the cards count as prepared and earlier ones
    // cannot be drawn again.
    player.cardPerTurn = CardSet();
}

void EventAbstract::OfferDrawFromPrepared(Player& player) {
    // An unset and an empty set are treated alike, and the test guards the dereference below.
    if (!player.cardPerTurn || player.cardPerTurn->empty()) {
        Resume();
        return;
    }
    Offer(CardDraws::GetRandomCardInList(player.cardPerTurn->cards()));
}

void EventAbstract::OfferTutorialCardOrDraw(Player& player) {
    if (const auto forced = TutorialCard())
        Offer(forced);
    else
        OfferDrawFromPrepared(player);
}

void EventAbstract::Offer(const std::shared_ptr<Card>& card) {
    // A draw whose chances add up to nothing gives no card.
    if (!card) {
        Resume();
        return;
    }
    if (CardOffer::CanOffer("Cell event"))
        CardOffer::ToCurrentSeat(card);
    else
        Resume();
}

void EventAbstract::Resume() {
    // Without a game manager there is no queue to resume, so the call does nothing.
    if (GameManager* game = GameManager::instance())
        game->ResumeQueue();
}
