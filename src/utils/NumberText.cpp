/*
 * Turns trimmed text into numbers and floats into text with the standard charconv functions, which
 * ignore the process locale. Both parsers go through one template that accepts a number if it
 * takes up the whole trimmed text. The writers fill a stack buffer and fall back to std::to_string
 * when the digits do not fit.
 */
#include "utils/NumberText.h"

#include "utils/UnicodeText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace NumberText {
namespace {

template <typename T, typename... Format>
std::optional<T> ParseWhole(std::string_view input, Format... format) {
    // Held in a local because the view below points into it.
    const std::string trimmed = UnicodeText::Trim(input);
    std::string_view text = trimmed;
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // Stopping early counts as failure: "12a" parses 12 but leaves "a", so nothing is returned.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseWhole<int32_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(text, std::chars_format::fixed);
    // from_chars also reads "inf" and "nan", which are refused here.
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::string Fixed(float value, int decimals) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    // A value of 39 integer digits with 30 decimals needs 70 characters, more than the buffer; the
    // fallback then writes six decimals whatever was asked.
    if (error != std::errc())
        return std::to_string(value);
    return std::string(buffer.data(), end);
}

std::string FromFloat(float value) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc())
        return std::to_string(value);
    return std::string(buffer.data(), end);
}

}  // namespace NumberText
