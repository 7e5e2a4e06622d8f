#pragma once

#include <cstdint>
#include <string>

// One cell of the board as the board definition gives it: the kind of event it carries
// ("Month", "Weekend", "Income", ...) and, on a month cell, the month it opens.
struct BoardCellDefinition {
    static constexpr const char* kMonthEvent = "Month";

    std::string event;
    // 1 (January) to 12 on a month cell, 0 on every other cell.
    int32_t month = 0;

    bool isMonth() const { return month > 0; }
};
