/*
 * Supplies test data for the offered-card window: a JSON text of cards grouped by category, and a
 * helper that gives a seat exact cash and free hours. The cards differ in the fields that change
 * an offer, such as refusal, options, loans, hours and resale, so a case picks a card by id and
 * then prepares a seat that can or can't take it.
 */
#pragma once

#include "cards/Card.h"
#include "player/Player.h"

#include <cstdint>
#include <memory>
#include <string>

// Offers of every kind the offered-card window tells apart, taken without the booking step (the
// flows book), and the cards that give a business plan, a business bonus and a job's income.
inline std::string OfferCards() {
    // A raw string, so quotes need no escaping, but a comment inside would become part of the
    // JSON. Negative prices and times are what a card costs in money and hours. Cards with options
    // carry no price of their own; each option brings its own terms. Where loanSumMax is given it
    // equals the price, as with 50000 for "ремонт", so a loan can cover the whole cost. Ids in
    // "target" must match the keys here: "наставник" names "мастерская" and "стартап", and
    // renaming either would break the link.
    return R"({
        "Habit": {
            "подписка": {"book": false, "title": {"ru": "Подписка"}, "price": -1000, "forAll": true, "duration": 12},
            "абонемент": {"book": false, "title": {"ru": "Абонемент", "en": "Gym pass"}, "description": {"ru": "Год занятий в фитнес-клубе у дома.", "en": "A year at the gym next door."}, "price": -50000, "reject": true, "loanSumMax": 50000},
            "кружок": {"book": false, "title": {"ru": "Кружок"}, "price": -1000, "time": -50, "reject": true},
            "выбор": {"book": false, "title": {"ru": "Выбор"}, "reject": true, "options": [
                {"title": {"ru": "Дёшево", "en": "Cheap"}, "price": -100},
                {"title": {"ru": "Дорого", "en": "Dear"}, "price": -90000},
                {"title": {"ru": "С дипломом"}, "price": -10, "need": "диплом"}]},
            "запрет": {"book": false, "title": {"ru": "Запрет"}, "options": [{"title": {"ru": "Только с дипломом"}, "need": "диплом"}]}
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
            "франшиза": {"book": false, "title": {"ru": "Франшиза кофейни", "en": "Coffee franchise"}, "reject": true, "sale": true,
                         "description": {"ru": "Кофейня под известной вывеской: выберите размер зала.", "en": "A coffee shop under a known sign: choose the size of the room."}, "options": [
                {"title": {"ru": "Угловой киоск", "en": "Corner kiosk"}, "price": -60000, "income": 3000, "time": -30},
                {"title": {"ru": "Зал на двадцать мест", "en": "Room for twenty"}, "price": -150000, "income": 9000, "time": -60}]},
            "мастерская": {"book": false, "title": {"ru": "Мастерская"}, "price": -100000, "income": 2000, "time": -40, "reject": true, "sale": true,
                           "loanSumMax": 100000}
        },
        "BusinessMedium": {
            "стартап": {"book": false, "title": {"ru": "Стартап"}, "price": -200000, "income": 10000, "reject": true, "bonusBusiness": 0.1}
        },
        "RealtySmall": {"гараж": {"book": false, "title": {"ru": "Гараж"}, "price": -50000, "income": 2000, "reject": true, "sale": true}},
        "Stock": {
            "газ": {"book": false, "title": {"ru": "Газ", "en": "Gas"}, "description": {"ru": "Акции газовой компании.", "en": "Shares of a gas company."}, "price": -100, "reject": true, "shortPosition": true},
            "призрак": {"book": false, "title": {"ru": "Призрак"}, "price": -100}
        },
        "Dream": {"яхта": {"book": false, "title": {"ru": "Яхта", "en": "Yacht"}, "description": {"ru": "Парусная яхта и лето в море.", "en": "A sailing yacht and a summer at sea."}, "price": -3000000, "image": "yacht"}},
        "People": {
            "сосед": {"book": false, "title": {"ru": "Сосед"}, "reject": true},
            "бизнес-план": {"book": false, "title": {"ru": "Бизнес-план"}, "give": "биплан"},
            "наставник": {"book": false, "title": {"ru": "Наставник"}, "bonusBusiness": 0.5, "target": "мастерская,стартап"}
        }
    })";
}

// The seat's cash and free hours as a case needs them (the hours through a held card).
inline void PrepareSeat(Player& seat, int64_t money, int32_t hours) {
    // moneyOp takes a change, so the difference is passed: a seat with 2000 that needs 50000 gets
    // 48000, and one with too much gets a negative amount.
    seat.moneyOp(money - seat.money(), false);
    auto clock = std::make_shared<Card>("часы");
    clock->category = CardCategory::Other;
    seat.decks[CategoryIndex(CardCategory::Other)].Add(clock);
    // The first update brings seat.time up to date with the cards held, so the difference below
    // starts from a current figure. It relies on the new card adding no hours yet.
    seat.UpdateBalance();
    // The card makes up the gap in either direction: with 168 free hours and 100 wanted, its time
    // becomes -68. The second update is what carries this into the seat; without it the old hours
    // would remain.
    clock->time = hours - seat.time;
    seat.UpdateBalance();
}
