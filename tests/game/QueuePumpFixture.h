/*
 * Prepares a fixed two-player turn for the queue tests and builds queue steps tied to a chosen
 * seat.
 */
#pragma once

#include "game/EngineFixture.h"

#include <memory>
#include <string>
#include <utility>

// Two seats, Anna current, the queue open in the event state.
class QueuePumpFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anna = Seat("Анна");
        boris = Seat("Борис");
        game->ResumeQueue();
        // Set last, so that a test can tell from a change to Waiting that a dice step has run.
        game->state = GameState::Event;
    }
    QueueItem Step(QueueItemType type, Player* seat, std::shared_ptr<Card> card = nullptr) const {
        return QueueItem(type, SeatOf(seat), std::move(card));
    }
    static QueueItem Notice(Player* seat, const std::string& text) {
        QueueItem notice(QueueItemType::Notification, SeatOf(seat), nullptr);
        notice.notificationText = text;
        return notice;
    }
    Player* anna = nullptr;
    Player* boris = nullptr;
};
