#pragma once

#include <cstdint>

// The phase of the party.
enum class GameState : int32_t {
    NoGame = 0,   // no party runs
    Waiting = 1,  // waiting for the dice
    Moving = 2,   // a token walks
    Event = 3,    // an event, dialog, notification or game-over screen is open
};

// The state's name as written above ("Waiting").
constexpr const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::NoGame:
            return "NoGame";
        case GameState::Waiting:
            return "Waiting";
        case GameState::Moving:
            return "Moving";
        case GameState::Event:
            return "Event";
    }
    return "?";
}
