/*
 * Turns settings texts into numbers and back. A text has to be a number as a whole: white space
 * around it and one leading plus are dropped, and anything left over refuses it.
 */
#include "config/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace NumberText {
namespace {

// "+5" becomes "5", but "+-5" keeps its plus and a lone "+" stays, so std::from_chars refuses
// both.
std::string_view TrimmedWithoutPlus(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <typename T, typename... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    text = TrimmedWithoutPlus(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    // Fixed notation stops at an exponent, so "1e5" is left half read and refused. The finite
    // check below drops "inf" and "nan", which std::from_chars accepts.
    const std::optional<float> value = ParseWhole<float>(text, std::chars_format::fixed);
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::string FromFloat(float value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc())
        return std::to_string(value);
    return std::string(buffer.data(), end);
}

}  // namespace NumberText
