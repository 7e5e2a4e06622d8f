/*
 * Reads a whole text as one 32-bit integer, or gives none.
 */
#include "player/IntegerText.h"

#include "utils/UnicodeText.h"

#include <charconv>
#include <string>

std::optional<int32_t> IntegerText::Parse(std::string_view text) {
    const std::string trimmed = UnicodeText::Trim(text);
    std::string_view digits = trimmed;
    // from_chars takes a minus sign but no plus sign.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this check "+-5" would be read as -5.
        if (!digits.empty() && digits.front() == '-')
            return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing "12a" stops at the "a" without an error, so the end has to be compared too.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}
