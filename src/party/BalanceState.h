#pragma once

#include "utils/OrderedMap.h"

#include <cstdint>

// A tab of the balance sheet and a category a card's amount is booked onto.
enum class BalanceState : int32_t {
    Undefined = 0,
    Common = 1,
    Income = 2,
    Expense = 3,
    Active = 4,
    Passive = 5,
    Time = 6,
    Character = 7,
};

// A card's amounts per balance category, in the order they were added: the bookkeeping window
// lists them in that order.
using BalanceEntries = OrderedMap<BalanceState, int32_t>;
