#pragma once

#include "game/EngineFixture.h"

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
class OfferFixture : public EngineFixture {
protected:
    std::string database() const override {
        return R"({
            "Habit": {
                "подписка": {"title": {"ru": "Подписка"}, "price": -1000, "forAll": true, "duration": 12},
                "абонемент": {"book": false, "title": {"ru": "Абонемент"}, "price": -50000, "reject": true, "loanSumMax": 50000},
                "кружок": {"book": false, "title": {"ru": "Кружок"}, "price": -1000, "time": -50, "reject": true},
                "выбор": {"book": false, "title": {"ru": "Выбор"}, "reject": true, "options": [
                    {"book": false, "title": {"ru": "Дёшево"}, "price": -100},
                    {"book": false, "title": {"ru": "Дорого"}, "price": -90000},
                    {"book": false, "title": {"ru": "С дипломом"}, "price": -10, "need": "диплом"}]},
                "запрет": {"book": false, "title": {"ru": "Запрет"}, "options": [{"book": false, "title": {"ru": "Только с дипломом"}, "need": "диплом"}]}
            },
            "Happening": {
                "ремонт": {"book": false, "title": {"ru": "Ремонт"}, "price": -50000, "loanSumMax": 50000},
                "налог": {"book": false, "title": {"ru": "Налог"}, "price": -1000, "forAll": true, "log": {"ru": "@player платит налог"}}
            },
            "Work": {
                "инженер": {"book": false, "title": {"ru": "Инженер"}, "income": 60000, "time": -160, "reject": true},
                "сторож": {"book": false, "title": {"ru": "Сторож"}, "income": 30000, "time": -100, "reject": true},
                "курьер": {"book": false, "title": {"ru": "Курьер"}, "income": 1000, "time": -100, "reject": true}
            },
            "BusinessSmall": {
                "мастерская": {"book": false, "title": {"ru": "Мастерская"}, "price": -100000, "income": 2000, "time": -40, "reject": true, "sale": true,
                               "loanSumMax": 100000}
            },
            "BusinessMedium": {
                "стартап": {"book": false, "title": {"ru": "Стартап"}, "price": -200000, "income": 10000, "reject": true, "bonusBusiness": 0.1}
            },
            "RealtySmall": {"гараж": {"book": false, "title": {"ru": "Гараж"}, "price": -50000, "income": 2000, "reject": true, "sale": true}},
            "Stock": {
                "газ": {"book": false, "title": {"ru": "Газ"}, "price": -100, "reject": true, "shortPosition": true},
                "призрак": {"book": false, "title": {"ru": "Призрак"}, "price": -100}
            },
            "Dream": {"яхта": {"book": false, "title": {"ru": "Яхта"}, "price": -3000000, "image": "yacht"}},
            "People": {
                "сосед": {"book": false, "title": {"ru": "Сосед"}, "reject": true},
                "бизнес-план": {"book": false, "title": {"ru": "Бизнес-план"}, "give": "биплан"},
                "наставник": {"book": false, "title": {"ru": "Наставник"}, "bonusBusiness": 0.5, "target": "мастерская,стартап"}
            }
        })";
    }

    void SetUp() override {
        EngineFixture::SetUp();
        managers->addComponent<SettingsManager>();
        managers->addComponent<AIManager>();
        market = managers->addComponent<StockManager>();
        auto gas = deck->GetCardByID("газ")->DeepCopy();
        gas->stockHistory = {-100, -100, -120};
        market->stockCards.push_back(gas);
        anna = Seat("Анна");
    }

    // Cards are taken without the booking step (the flows book); the seat's cash and free hours as the case needs them (the hours through a held card).
    static void Prepare(Player& seat, int64_t money, int32_t hours) {
        seat.moneyOp(money - seat.money(), false);
        auto clock = std::make_shared<Card>("часы");
        clock->category = CardCategory::Other;
        seat.decks[CategoryIndex(CardCategory::Other)].Add(clock);
        seat.UpdateBalance();
        clock->time = hours - seat.time;
        seat.UpdateBalance();
    }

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
