#pragma once

#include "engine/Debug.h"

#include <exception>
#include <string>

// Game code never throws across the frame loop: an exception is logged with where it came from and
// the frame goes on with the next call. `where` gives that place as text; it is called only on an
// exception, so the calls of every frame build no strings. False when the call threw.
template <class Where, class Call>
bool GuardedCall(Where&& where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Debug::LogError("Exception in " + std::string(where()) + ": " + error.what());
    } catch (...) {
        Debug::LogError("Exception in " + std::string(where()) + ": unknown exception");
    }
    return false;
}
