#pragma once

#include "cards/Card.h"
#include "cards/DelayedEvent.h"
#include "party/BalanceState.h"
#include "party/QueueItem.h"

#include <memory>
#include <optional>
#include <vector>

// Builds the bookkeeping steps of the action queue: when a human player's holdings change, the
// player books the card's amounts on the balance sheet by hand. A step belongs to the current
// player and exists only when there is something to book.
class Bookkeeper {
public:
    // Adds the card's amounts: its income or expense, its value as an asset or a liability, and
    // its hours.
    static void AddFullCardToDict(const Card& card, BalanceEntries& dict);
    // The step for a card just taken.
    static std::optional<QueueItem> BookTaking(std::shared_ptr<Card> card);
    // The step for a card leaving the holdings: its amounts are on the sheet and are to be booked
    // off it.
    static std::optional<QueueItem> BookRemoving(std::shared_ptr<Card> card);
    // The steps for the change a delayed event makes to a card, given as it was before the event:
    // the amounts that go away first, then the ones that start. None, one or both.
    static std::vector<QueueItem> BookDelayed(std::shared_ptr<Card> card, const DelayedEvent& delayedEvent);
};
