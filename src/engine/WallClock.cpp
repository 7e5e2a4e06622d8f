/*
 * Gives the system's local time unless a time has been set, which then stands still until it is
 * cleared.
 */
#include "engine/WallClock.h"

#include <optional>

namespace {

std::optional<QDateTime>& setTime() {
    static std::optional<QDateTime> time;
    return time;
}

}  // namespace

QDateTime WallClock::Now() {
    return setTime().value_or(QDateTime::currentDateTime());
}

void WallClock::Set(const QDateTime& time) {
    setTime() = time;
}

void WallClock::UseSystemClock() {
    setTime().reset();
}
