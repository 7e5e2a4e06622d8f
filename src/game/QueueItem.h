#pragma once

#include "cards/Card.h"
#include "game/QueueItemType.h"
#include "player/BalanceState.h"

#include <memory>
#include <string>
#include <utility>

class MarketLot;
class Player;

// One step of the action queue: plain data, so that what is pending can be seen at any time.
class QueueItem {
public:
    QueueItem(QueueItemType type, Player* player, std::shared_ptr<Card> card)
        : player(player), type(type), card(std::move(card)) {}

    // The player the step belongs to; null for a notification to everyone.
    Player* player = nullptr;
    QueueItemType type;
    // The card the step concerns, or null.
    std::shared_ptr<Card> card;
    // Carried for the steps of the marketplace; no step sets it yet.
    std::shared_ptr<MarketLot> lot;
    std::string notificationTitle;
    std::string notificationText;
    // The amounts the bookkeeping window asks the player to book.
    BalanceEntries bookItems;
    // The card's amounts the balance sheet shows as present while a removal is booked.
    BalanceEntries balanceItems;

    bool isMoving() const { return type == QueueItemType::Moving; }
    bool isNotification() const { return type == QueueItemType::Notification; }
    bool isBook() const { return type == QueueItemType::BookkeeperTaking || type == QueueItemType::BookkeeperRemoving; }
    bool isCellEvent() const { return type == QueueItemType::CellEvent; }
};
