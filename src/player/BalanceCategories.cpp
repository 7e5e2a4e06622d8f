/*
 * Decides category membership from the card's current figures; each state is tested separately, so
 * one card can match several, such as Income and Time.
 */
#include "player/BalanceCategories.h"

namespace {

// Only the first delayed event counts, and the empty test must precede front().
bool EarnsAfterSetup(const Card& card) {
    return card.isBusinessInProcess() && !card.delayed.empty() && card.delayed.front().income > 0;
}

}  // namespace

bool BalanceCategories::IsCardForBalanceList(const Card& card, BalanceState state) {
    switch (state) {
        case BalanceState::Income:
            return card.incomeWithBonus() > 0 || EarnsAfterSetup(card);
        case BalanceState::Expense:
            return card.income() < 0;
        case BalanceState::Active:
            return card.isActive();
        case BalanceState::Passive:
            return card.isPassive();
        case BalanceState::Time:
            return card.time != 0;
        case BalanceState::Undefined:
        case BalanceState::Common:
        case BalanceState::Character:
            return false;
    }
    // Reached only by a value with no case above.
    return false;
}
