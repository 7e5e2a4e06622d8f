#pragma once

#include <cstdint>

// The phase of the party.
enum class GameState : int32_t {
    NoGame = 0,   // no party runs
    Waiting = 1,  // waiting for the dice
    Moving = 2,   // a token walks
    Event = 3,    // an event, dialog, notification or game-over screen is open
};
