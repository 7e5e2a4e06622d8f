/*
 * Composes the texts of amounts: money goes through Localization's currency format, and a count is
 * tied to its unit so that a line break cannot part them.
 */
#include "config/VariableText.h"

#include "config/Localization.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace

std::string VariableText::Money(int64_t amount) {
    return Localization::units::CurrencyFormat(amount);
}

std::string VariableText::UnsignedMoney(int64_t amount) {
    return Localization::units::CurrencyFormat(std::llabs(amount));
}

std::string VariableText::Counted(int64_t count, const std::string& unit) {
    return std::to_string(count) + std::string(kNoBreakSpace) + unit;
}
