/*
 * Converts a moment between ticks counted from the first day of year 1, a 64-bit word with the
 * kind in its top two bits, and calendar fields. The From functions turn input out of range away
 * with nullopt; the To functions check nothing.
 */
#include "utils/statefile/StateDateTime.h"

#include <chrono>

namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / std::chrono::January / 1;

}  // namespace

std::optional<StateDateTime> StateDateTime::FromTicks(std::int64_t ticks, Kind kind) {
    if (ticks < 0 || ticks > kMaxTicks)
        return std::nullopt;
    return StateDateTime(ticks, kind);
}

std::optional<StateDateTime> StateDateTime::FromBinary(std::uint64_t bits) {
    auto kind = static_cast<std::uint8_t>(bits >> 62);
    if (kind > static_cast<std::uint8_t>(Kind::Local))
        return std::nullopt;
    // The low 62 bits are the ticks, which must still pass the range check of FromTicks.
    return FromTicks(static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 62) - 1)), static_cast<Kind>(kind));
}

std::optional<StateDateTime> StateDateTime::FromCivil(const Civil& civil, Kind kind) {
    using namespace std::chrono;
    if (civil.year < 1 || civil.year > 9999 || civil.month < 1 || civil.month > 12 || civil.day < 1 || civil.day > 31 ||
        civil.hour < 0 || civil.hour > 23 || civil.minute < 0 || civil.minute > 59 || civil.second < 0 ||
        civil.second > 59 || civil.millisecond < 0 || civil.millisecond > 999)
        return std::nullopt;
    year_month_day date{year{civil.year}, month{static_cast<unsigned>(civil.month)},
                        day{static_cast<unsigned>(civil.day)}};
    // The check above allows day 31 in every month; this one refuses 30 February, or 29 February
    // 2023.
    if (!date.ok())
        return std::nullopt;
    std::int64_t days = (sys_days(date) - kFirstDay).count();
    // For example, 01:02:03.004 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004.
    std::int64_t milliseconds = ((civil.hour * 60LL + civil.minute) * 60 + civil.second) * 1000 + civil.millisecond;
    return StateDateTime(days * kTicksPerDay + milliseconds * kTicksPerMillisecond, kind);
}

std::uint64_t StateDateTime::ToBinary() const {
    return static_cast<std::uint64_t>(ticks_) | (static_cast<std::uint64_t>(kind_) << 62);
}

StateDateTime::Civil StateDateTime::ToCivil() const {
    using namespace std::chrono;
    year_month_day date{kFirstDay + days{ticks_ / kTicksPerDay}};
    // The division drops ticks short of a whole millisecond, so a value taken through Civil and
    // back can come out slightly earlier.
    std::int64_t milliseconds = ticks_ % kTicksPerDay / kTicksPerMillisecond;
    Civil civil;
    civil.year = static_cast<int>(date.year());
    civil.month = static_cast<int>(static_cast<unsigned>(date.month()));
    civil.day = static_cast<int>(static_cast<unsigned>(date.day()));
    civil.hour = static_cast<int>(milliseconds / 3'600'000);
    civil.minute = static_cast<int>(milliseconds / 60'000 % 60);
    civil.second = static_cast<int>(milliseconds / 1000 % 60);
    civil.millisecond = static_cast<int>(milliseconds % 1000);
    return civil;
}
