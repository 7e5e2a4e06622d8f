#pragma once

#include <cstdint>

// Whether the player may act on the board: Free, a menu window is open, or something blocks
// (a blocking window, a moving token, a computer opponent's turn).
enum class UIState : int32_t {
    Free = 0,
    Menu = 1,
    Blocked = 2,
};

// The state's name as written above ("Free").
constexpr const char* UIStateName(UIState state) {
    switch (state) {
        case UIState::Free:
            return "Free";
        case UIState::Menu:
            return "Menu";
        case UIState::Blocked:
            return "Blocked";
    }
    return "?";
}
