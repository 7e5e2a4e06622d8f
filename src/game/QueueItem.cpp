/*
 * Builds a queue step, with a default seat id when no player is given.
 */
#include "game/QueueItem.h"

#include "player/Player.h"

QueueItem::QueueItem(QueueItemType type, const Player* player, std::shared_ptr<Card> card)
    : seat(player ? player->seat() : SeatId()), type(type), card(std::move(card)) {}
