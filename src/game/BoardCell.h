#pragma once

#include <string>

// One cell of the board as the board definition gives it: the kind of event it carries
// ("Month", "Weekend", "Income", ...).
struct BoardCell {
    std::string event;
};
