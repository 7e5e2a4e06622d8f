#pragma once

#include <string_view>

// Why a seat's command cannot run now.
enum class CommandRefusal {
    NoSeat,
    NoCard,
    NotAStock,
    NoSharePrice,
    NoShares,
    NotEnoughMoney,
    NotHeld,
    NoPrice,
    NoSuchOption,
};

// The reason as the diagnostics log gives it.
std::string_view RefusalText(CommandRefusal refusal);
