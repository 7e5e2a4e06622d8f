#pragma once

#include "player/BalanceHistory.h"
#include "utils/statefile/StateFile.h"

#include <tuple>

// How saved games write the player's records: their class names and their members in declaration
// order under their field names.
template <>
struct StateRecordTraits<BalanceHistory> {
    static constexpr const char* name = "BalanceHistory";
    static constexpr auto members = std::make_tuple(
        StateMember("money", &BalanceHistory::money), StateMember("income", &BalanceHistory::income),
        StateMember("expense", &BalanceHistory::expense), StateMember("active", &BalanceHistory::active),
        StateMember("passive", &BalanceHistory::passive), StateMember("time", &BalanceHistory::time),
        StateMember("yearsPassed", &BalanceHistory::yearsPassed));
};
