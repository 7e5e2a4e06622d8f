#pragma once

#include <QDateTime>

// The local date and time as the game reads it (the game log's "HH:mm", dates in saves). Tests set it.
class WallClock {
public:
    static QDateTime Now();
    // From now on `Now` gives this time, until `UseSystemClock`.
    static void Set(const QDateTime& time);
    static void UseSystemClock();
};
