/*
 * Maps each refusal to a fixed phrase, which SeatCommand::run puts after the command's name in the
 * error log. The views point at string literals, so they stay valid for the whole program.
 */
#include "commands/CommandRefusal.h"

std::string_view RefusalText(CommandRefusal refusal) {
    // Without a default label, compilers can warn when a new refusal has no text.
    switch (refusal) {
        case CommandRefusal::NoSeat:
            return "no player is seated";
        case CommandRefusal::NoCard:
            return "there is no card";
        case CommandRefusal::NotAStock:
            return "the card is not a stock";
        case CommandRefusal::NoSharePrice:
            return "the market has no share price for the stock";
        case CommandRefusal::NoShares:
            return "no shares are chosen";
        case CommandRefusal::NotEnoughMoney:
            return "the cash does not pay for it";
        case CommandRefusal::NotHeld:
            return "the player does not hold the card";
        case CommandRefusal::NoPrice:
            return "the price is not above zero";
        case CommandRefusal::NoSuchOption:
            return "there is no such option";
    }
    // Reached only by a value outside the listed enumerators.
    return "unknown refusal";
}
