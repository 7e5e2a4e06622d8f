#pragma once

#include <cstdint>
#include <string>

// The plural class of a count for Russian word forms: 0 for zero, 1 for 1, 21, 31...; 2 for 2-4,
// 22-24...; 5 for the rest and for 11-19 of every hundred. Key stems such as "hour_" take the class
// as their suffix.
class PluralsUtils {
public:
    static int32_t GetPlurals(int32_t n);
    // The class in that display language: English has only one and many (21 points, not 21 point),
    // on the same key suffixes.
    static int32_t PluralsForLanguage(int32_t n, const std::string& language);
    // The word form of the stem's keys for the count, in the current display language.
    static std::string WordForCount(const std::string& stem, int32_t n);
};
