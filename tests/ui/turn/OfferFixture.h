#pragma once

#include "game/EngineFixture.h"
#include "ui/OnWindows.h"
#include "ui/turn/OfferCards.h"

#include "ai/AIManager.h"
#include "config/SettingsManager.h"
#include "market/StockManager.h"
#include "player/Player.h"
#include "ui/turn/EventView.h"

#include <memory>
#include <string>
#include <vector>

// The offered-card window on the turn engine: a database of offers of every kind the window
// tells apart, seats set up from a character with the money and free hours a case needs, and a
// market that knows one stock.
class OfferFixture : public OnWindows<EngineFixture> {
protected:
    std::string database() const override { return OfferCards(); }

    void SetUp() override {
        OnWindows::SetUp();
        managers->addComponent<SettingsManager>();
        managers->addComponent<AIManager>();
        market = managers->addComponent<StockManager>();
        auto gas = deck->GetCardByID("газ")->DeepCopy();
        gas->stockHistory = {-100, -100, -120};
        market->stockCards.push_back(gas);
        anna = Seat("Анна");
    }

    static void Prepare(Player& seat, int64_t money, int32_t hours) { PrepareSeat(seat, money, hours); }

    // A card of the database in the seat's holdings, as a finished one is held.
    void Hold(Player& seat, const std::string& id) {
        auto held = deck->GetCardByID(id)->DeepCopy();
        seat.decks[CategoryIndex(held->category)].Add(held);
        seat.UpdateBalance();
    }

    EventView& Offer(const std::string& id) {
        ui->ShowEvent(deck->GetCardByID(id));
        return *ui->eventView;
    }
    const EventViewState& View() const { return ui->eventView->state(); }
    std::vector<std::string> RowKeys() const {
        std::vector<std::string> keys;
        for (const auto& row : View().rows)
            keys.push_back(row.key);
        return keys;
    }

    StockManager* market = nullptr;
    Player* anna = nullptr;
};
