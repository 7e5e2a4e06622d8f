#pragma once

#include <compare>
#include <cstdint>
#include <optional>

// A date and time as the state files hold it: 100-nanosecond ticks since 0001-01-01 00:00:00 and a
// kind (unspecified, UTC or local). Its 64-bit binary form keeps the kind in the top two bits.
class StateDateTime {
public:
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    // A calendar date and a time of day.
    struct Civil {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;

        bool operator==(const Civil&) const = default;
    };

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerMillisecond * 1000 * 86'400;
    // The last tick of 9999-12-31.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr StateDateTime() = default;

    // Nothing outside 0..kMaxTicks.
    static std::optional<StateDateTime> FromTicks(std::int64_t ticks, Kind kind);
    // Nothing for ticks out of range or for a kind bit pattern that names no kind.
    static std::optional<StateDateTime> FromBinary(std::uint64_t bits);
    // Nothing for a date that does not exist or a time out of range; years 1 to 9999.
    static std::optional<StateDateTime> FromCivil(const Civil& civil, Kind kind);

    std::uint64_t ToBinary() const;
    Civil ToCivil() const;
    std::int64_t ticks() const { return ticks_; }
    Kind kind() const { return kind_; }

    auto operator<=>(const StateDateTime&) const = default;

private:
    constexpr StateDateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};
