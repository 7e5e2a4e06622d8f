#pragma once

#include "game/EngineFixture.h"
#include "player/MarketLot.h"

#include <memory>
#include <string>

// The kick on seats playing the database's one character.
class KickFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AddCharacter(5000);
    }
    // A seat playing the database's one character, with a lot on the market and steps queued.
    Player* SeatPlaying(const std::string& name, bool isBot) {
        Player* seat = Seat(name, isBot);
        seat->SetupFromCharacterCard(deck->characterCards.front(), 0);
        seat->lots.push_back(std::make_shared<MarketLot>(MakeCard(CardCategory::RealtySmall, "дача"), seat, 1000, -1));
        game->Append(QueueItem(QueueItemType::CellEvent, SeatOf(seat), nullptr));
        game->Append(QueueItem(QueueItemType::EndOfTurn, SeatOf(seat), nullptr));
        return seat;
    }
    // Answers the kick's question as the player would.
    virtual void Answer(bool yes) = 0;
};
