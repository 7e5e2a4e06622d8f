#pragma once

#include "config/Wording.h"
#include "party/BalanceState.h"
#include "party/QueueItemType.h"
#include "party/SeatId.h"

#include <memory>
#include <string>
#include <utility>

class Card;
class MarketLot;

// One step of the action queue: plain data, so that what is pending can be seen at any time.
class QueueItem {
public:
    // The step of that seat (none: a notification to everyone).
    QueueItem(QueueItemType type, SeatId seat, std::shared_ptr<Card> card)
        : seat(seat), type(type), card(std::move(card)) {}

    // The seat of the player the step belongs to; none for a notification to everyone. A step
    // left over from a player who has gone finds nobody and does nothing.
    SeatId seat;
    QueueItemType type;
    // The card the step concerns, or null.
    std::shared_ptr<Card> card;
    // Carried for the steps of the marketplace; no step sets it yet.
    std::shared_ptr<MarketLot> lot;
    // A notification's texts, composed again in the language of the moment they are shown.
    Wording notificationTitle;
    Wording notificationText;
    // The amounts the bookkeeping window asks the player to book.
    BalanceEntries bookItems;
    // The card's amounts the balance sheet shows as present while a removal is booked.
    BalanceEntries balanceItems;

    bool isMoving() const { return type == QueueItemType::Moving; }
    bool isNotification() const { return type == QueueItemType::Notification; }
    bool isBook() const { return type == QueueItemType::BookkeeperTaking || type == QueueItemType::BookkeeperRemoving; }
    bool isCellEvent() const { return type == QueueItemType::CellEvent; }
};
