/*
 * Builds the card database as JSON text, keyed by category, then by card, then by the card's
 * fields. The month cards are generated from the program's own month names and the rest is fixed
 * text. The bakery variant takes the finished text and splices one more card into it, so a change
 * to the base cards reaches both. Both functions return a fresh string, which a caller may edit
 * freely.
 */
#pragma once

#include "utils/Helpers.h"

#include <string>

// The card database the whole-game flows play with: a few cheap cards of every kind a cell offers.
// Cards that stay in the holdings give a flag.
inline std::string FlowCards() {
    std::string months;
    // The separator goes before each entry but the first, since JSON allows no trailing comma.
    // Names go in unescaped, so a month name must hold no quote or backslash.
    for (std::size_t i = 0; i < Helpers::months.size(); ++i)
        months += std::string(i ? ", " : "") + "\"" + std::string(Helpers::months[i]) +
                  R"(": {"description": {"ru": "Месяц", "en": "Month"}, "duration": 0, "price": -100, "reject": true})";
    // The literal breaks off inside the braces of MonthAction to let the months in. Keep each
    // category key followed by a colon and one space: code that edits this text searches for that
    // exact spelling.
    return R"({
        "MonthAction": {)" +
           months + R"(},
        "Dream": {"яхта": {"title": {"ru": "Яхта", "en": "Yacht"}, "price": -3000000}},
        "Work": {
            "инженер": {"title": {"ru": "Инженер", "en": "Engineer"}, "income": 60000, "time": -160, "actionInterval": 6, "give": "инженер"},
            "повар": {"title": {"ru": "Повар", "en": "Cook"}, "income": 40000, "time": -160, "actionInterval": 6, "give": "повар"}
        },
        "HighEducation": {
            "курсы": {"title": {"ru": "Курсы", "en": "Course"}, "price": -20000, "time": -30, "duration": 3, "give": "диплом"}
        },
        "Workshop": {"семинар": {"title": {"ru": "Семинар", "en": "Seminar"}, "price": -5000, "time": -10, "duration": 2, "give": "семинар"}},
        "TimeManagement": {"тайм": {"title": {"ru": "Тайм-менеджмент", "en": "Time management"}, "price": -3000, "give": "тайм"}},
        "BusinessSmall": {
            "ларёк": {"title": {"ru": "Ларёк", "en": "Kiosk"}, "price": -30000, "income": 8000, "time": -20, "delay": 1, "give": "ларёк",
                      "upgrades": [{"pricePercent": 10, "income": 12000, "delay": 1}]}
        },
        "BusinessMedium": {"кафе": {"title": {"ru": "Кафе", "en": "Cafe"}, "price": -400000, "income": 30000, "give": "кафе"}},
        "BusinessBig": {"завод": {"title": {"ru": "Завод", "en": "Plant"}, "price": -9000000, "income": 300000, "give": "завод"}},
        "RealtySmall": {"гараж": {"title": {"ru": "Гараж", "en": "Garage"}, "price": -50000, "income": 2000, "give": "гараж"}},
        "RealtyMedium": {"дом": {"title": {"ru": "Дом", "en": "House"}, "price": -900000, "income": 20000, "give": "дом"}},
        "RealtyBig": {"отель": {"title": {"ru": "Отель", "en": "Hotel"}, "price": -9000000, "income": 200000, "give": "отель"}},
        "Stock": {"газ": {"title": {"ru": "Газ", "en": "Gas"}, "price": -100, "dividendMax": 5}},
        "Routine": {
            "продукты": {"title": {"ru": "Продукты", "en": "Groceries"}, "price": -1000, "duration": 0, "reject": true},
            "кино": {"title": {"ru": "Кино", "en": "Cinema"}, "price": -500, "duration": 0, "reject": true}
        },
        "News": {"новость": {"title": {"ru": "Новость", "en": "News"}, "duration": 0, "reject": true}},
        "Happening": {"штраф": {"title": {"ru": "Штраф", "en": "Fine"}, "price": -2000, "duration": 0}},
        "Weekend": {"пикник": {"title": {"ru": "Пикник", "en": "Picnic"}, "price": -300, "duration": 0, "reject": true}},
        "People": {"друзья": {"title": {"ru": "Друзья", "en": "Friends"}, "duration": 0, "reject": true}}
    })";
}

// The flow cards and a bakery that can be sold and borrowed for.
inline std::string FlowCardsWithBakery() {
    std::string cards = FlowCards();
    const std::string business = R"("BusinessSmall": {)";
    // The opening brace is put back with the bakery right behind it, and the trailing comma joins
    // it to the kiosk that follows. If the key were spelled differently, find would give npos and
    // replace would throw std::out_of_range.
    cards.replace(
        cards.find(business), business.size(),
        business + R"("пекарня": {"title": {"ru": "Пекарня", "en": "Bakery"}, "price": -100000, "income": 5000,
                                 "reject": true, "sale": true, "loanSumMin": 10000, "loanSumMax": 100000, "loanYearsMax": 5, "give": "пекарня"}, )");
    return cards;
}
