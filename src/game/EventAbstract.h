#pragma once

#include "cards/CardCategory.h"
#include "engine/Component.h"

class BoardCell;
class Card;
class Player;

// The event of a board cell: what landing there means. The dice throw binds the destination's
// PrepareCards, which fills the player's prepared cards while the token walks; the cell event step
// runs ActivateEvent once they are there. Both act for the player they are given, the player of the
// step, whoever is current by then.
class EventAbstract : public Component {
public:
    virtual void ActivateEvent(Player& player) = 0;
    virtual void PrepareCards(Player& player) = 0;

    BoardCell* cell() const;

protected:
    // Registers the event with its cell as soon as it sits on it, so that a board is whole from
    // the moment it is built.
    void OnCreate() override { RegisterWithCell(); }
    void RegisterWithCell();

    // Fills the prepared cards with the category's cards the player may get, as a task of this
    // event (it dies with the cell).
    void PrepareAllowedDeck(Player& player, CardCategory category);
    // Prepares nothing: a cell whose event draws no card.
    static void PrepareNothing(Player& player);
    // Offers a chance-weighted draw from the prepared cards; with nothing to draw the turn goes on.
    static void OfferDrawFromPrepared(Player& player);
    // The running tutorial's card of the step, or else a draw from the prepared cards.
    static void OfferTutorialCardOrDraw(Player& player);
    // Offers the card (a window for a human); without one the turn goes on.
    static void Offer(const std::shared_ptr<Card>& card);
    // Nothing to show: the turn goes on.
    static void Resume();
};
