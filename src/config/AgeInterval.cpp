/*
 * Builds an age band from three numbers, given directly or parsed from comma-separated text.
 */
#include "config/AgeInterval.h"

#include "utils/NumberText.h"

#include <vector>

AgeInterval::AgeInterval(int32_t minAge, int32_t maxAge, int32_t fine)
    : minAge_(minAge), maxAge_(maxAge), fine_(fine) {}

std::optional<AgeInterval> AgeInterval::FromText(std::string_view text) {
    std::vector<int32_t> numbers;
    // For "20, 30, 5" each pass reads the part before the next comma and cuts it off. A fourth
    // part is never looked at.
    while (numbers.size() < 3) {
        const std::size_t comma = text.find(',');
        const std::optional<int32_t> number = NumberText::ParseInt(text.substr(0, comma));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        // The last part has no comma; substr above has already taken the whole remainder.
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() < 3)
        return std::nullopt;
    return AgeInterval(numbers[0], numbers[1], numbers[2]);
}
