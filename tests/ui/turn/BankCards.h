/*
 * Gives the bank tests one small card database as JSON text, grouped by category and keyed by card
 * id. The bank fixture loads it in its SetUp, and the tests then fetch cards by these ids, so an
 * id changed here has to be changed there too. The amounts are also part of what the tests expect:
 * the bakery's price of -100000 and the country house's -80000 come back in their checks as costs
 * and loan limits.
 */
#pragma once

#include <string>

// The cards of the bank, card window and market list tests: a job that carries the cash flow, a
// business and a realty that can be sold and borrowed for, an opportunity, a course, a stock and
// a card given up for nothing.
inline std::string BankCards() {
    // Prices are negative because the player pays them. On each card that can be borrowed for,
    // loanSumMax equals the price without its sign, 40000 for a price of -40000, so a test that
    // sees a higher limit knows that it was raised for a lot. The raw string ends at the first
    // closing round bracket followed directly by a double quote, so no card text may contain that
    // pair.
    return R"({
        "Work": {
            "инженер": {"book": false, "title": {"ru": "Инженер", "en": "Engineer"}, "income": 60000, "time": -100, "reject": true,
                        "description": {"ru": "Проектирует мосты.", "en": "Designs bridges."}}
        },
        "BusinessSmall": {
            "булочная": {"book": false, "title": {"ru": "Пекарня", "en": "Bakery"}, "price": -100000, "income": 5000, "time": -20,
                        "reject": true, "sale": true, "loanSumMin": 10000, "loanSumMax": 100000, "loanYearsMin": 1, "loanYearsMax": 5, "give": "булочная",
                        "description": {"ru": "Хлеб и булочки для всего квартала.", "en": "Bread and buns for the whole block."}},
            "киоск": {"book": false, "title": {"ru": "Ларёк", "en": "Stall"}, "price": -40000, "income": 2000, "time": -10,
                      "reject": true, "sale": true, "loanSumMax": 40000, "loanYearsMax": 3, "delay": 3, "give": "киоск",
                      "description": {"ru": "Киоск у метро: доход через пару месяцев.", "en": "A kiosk by the metro: income in a couple of months."}},
            "грош": {"book": false, "title": {"ru": "Грош", "en": "Penny"}, "price": -1, "income": 1, "reject": true, "sale": true}
        },
        "RealtySmall": {
            "домик": {"book": false, "title": {"ru": "Дача", "en": "Country house"}, "price": -80000, "income": 1000, "reject": true,
                     "sale": true, "loanSumMax": 80000, "loanYearsMax": 5, "give": "домик",
                     "description": {"ru": "Домик с садом за городом.", "en": "A house with a garden out of town."}}
        },
        "Habit": {
            "абонемент": {"book": false, "title": {"ru": "Абонемент", "en": "Gym pass"}, "price": -5000, "sale": true, "reject": true},
            "налог": {"book": false, "title": {"ru": "Налог", "en": "Tax"}, "price": -20000, "sale": true},
            "хобби": {"book": false, "title": {"ru": "Хобби", "en": "Hobby"}, "sale": true, "reject": true, "time": -5}
        },
        "HighEducation": {
            "институт": {"book": false, "title": {"ru": "Институт", "en": "Institute"}, "price": -30000, "time": -40, "delay": 12,
                         "reject": true, "loanSumMax": 30000, "loanYearsMax": 3}
        },
        "Stock": {
            "нефть": {"book": false, "title": {"ru": "Нефть", "en": "Oil"}, "price": -100, "reject": true}
        }
    })";
}
