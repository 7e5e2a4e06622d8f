#pragma once

#include <cstdint>

// What a step of the action queue does.
enum class QueueItemType : int32_t {
    WaitForDices = 0,
    Moving = 1,
    Notification = 2,
    CloseLoan = 3,
    BookkeeperTaking = 4,
    BookkeeperRemoving = 5,
    CellEvent = 6,
    CheckWinFail = 7,
    Kick = 8,
    ShowFail = 9,
    ShowBank = 10,
    ShowStock = 11,
    ShowMarket = 12,
    ShowCard = 13,
    EndOfTurn = 14,
    // A month cell's work event, rolled once the month's card is answered.
    WorkEvent = 15,
};

// The step's name as written above ("WaitForDices"); "?" for a value outside the list.
const char* QueueItemTypeName(QueueItemType type);
