/*
 * Sets a fixed time, reads it back, then returns to the system clock so the setting does not
 * outlast the test.
 */
#include "engine/WallClock.h"

#include <gtest/gtest.h>

TEST(WallClock, TestsSetTheTimeTheGameReads) {
    const QDateTime evening(QDate(2024, 2, 29), QTime(21, 7));
    WallClock::Set(evening);
    EXPECT_EQ(WallClock::Now().toString("HH:mm"), "21:07");
    WallClock::UseSystemClock();
    EXPECT_NE(WallClock::Now(), evening);
}
