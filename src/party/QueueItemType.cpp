/*
 * Turns a queue step's type into printable text by using its number as a table index.
 */
#include "party/QueueItemType.h"

#include <array>
#include <cstddef>

const char* QueueItemTypeName(QueueItemType type) {
    static constexpr std::array<const char*, 16> kNames = {
        "WaitForDices", "Moving",       "Notification", "CloseLoan", "BookkeeperTaking", "BookkeeperRemoving",
        "CellEvent",    "CheckWinFail", "Kick",         "ShowFail",  "ShowBank",         "ShowStock",
        "ShowMarket",   "ShowCard",     "EndOfTurn",    "WorkEvent"};
    // A negative value becomes a huge unsigned one, so the single bound check catches it too.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}
