#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// An age band of the settings file: each year of age inside [MinAge, MaxAge) costs Fine free hours a
// month.
class AgeInterval {
public:
    AgeInterval(int32_t minAge, int32_t maxAge, int32_t fine);

    // "min, max, fine": the text is split at every comma and its first three parts are read as
    // integers. Nothing when fewer than three integers can be read.
    static std::optional<AgeInterval> FromText(std::string_view text);

    int32_t MinAge() const { return minAge_; }
    int32_t MaxAge() const { return maxAge_; }
    int32_t Fine() const { return fine_; }

    bool operator==(const AgeInterval&) const = default;

private:
    int32_t minAge_;
    int32_t maxAge_;
    int32_t fine_;
};
