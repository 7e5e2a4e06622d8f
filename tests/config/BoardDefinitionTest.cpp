/*
 * Feeds BoardDefinition::Parse one accepted JSON text and a dozen refused ones: a refused text
 * yields an empty list and an error in the log, not the part of the board that could be read.
 */
#include "config/BoardDefinition.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardDefinitionTest, ReadsTheCellsOrLogsWhyNot) {
    // The comma after the last cell is accepted, and a bare string is short for a cell with that
    // event and month 0.
    const auto cells =
        BoardDefinition::Parse(R"({"cells": [{"event": "Month", "month": 12}, "Weekend", {"event": "News"},]})");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].event, "Month");
    EXPECT_EQ(cells[0].month, 12);
    EXPECT_EQ(cells[1].event, "Weekend");
    EXPECT_EQ(cells[1].month, 0);
    EXPECT_EQ(cells[2].event, "News");

    const char* broken[] = {
        "{}",
        R"({"cells": 96})",
        R"({"cells": ["Weekend", 3]})",
        "not json",
        R"({"cells": [{"month": 1}]})",
        // A month cell names its month, 1 to 12, and no other cell has one.
        R"({"cells": ["Month"]})",
        R"({"cells": [{"event": "Month"}]})",
        R"({"cells": [{"event": "Month", "month": 0}]})",
        R"({"cells": [{"event": "Month", "month": 13}]})",
        R"({"cells": [{"event": "Month", "month": 1.5}]})",
        R"({"cells": [{"event": "Month", "month": "1"}]})",
        R"({"cells": [{"event": "Weekend", "month": 1}]})",
    };
    for (const char* text : broken) {
        // A fresh capture for each text, so an earlier error can't stand in for this one.
        Debug::Capture capture;
        EXPECT_TRUE(BoardDefinition::Parse(text).empty()) << text;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Board definition")) << text;
    }
}

}  // namespace
