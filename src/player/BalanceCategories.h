#pragma once

#include "cards/Card.h"
#include "party/BalanceState.h"

// Which balance categories a card belongs to: the balance sheet lists it on those tabs and the
// bookkeeping asks for its amounts there.
class BalanceCategories {
public:
    // Income: it earns with its bonus, or it is a business still being set up whose first delayed
    // event will earn. Expense: its income is negative. Active and Passive: an asset or a
    // liability. Time: it takes or gives hours. False for the other states.
    static bool IsCardForBalanceList(const Card& card, BalanceState state);
};
