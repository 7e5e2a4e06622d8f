/*
 * Splits a condition term into left text, operator and number, and tests values against that
 * number.
 */
#include "player/ConditionComparison.h"

#include "utils/NumberText.h"
#include "utils/UnicodeText.h"

std::optional<ConditionComparison> ConditionComparison::Parse(std::string_view term) {
    // The order of the operators decides, not their place in the text: "a=5>3" splits at ">" into
    // "a=5" and 3.
    for (char op : {'>', '<', '='}) {
        const std::size_t at = term.find(op);
        if (at == std::string_view::npos)
            continue;
        return ConditionComparison{UnicodeText::Trim(term.substr(0, at)), op,
                                   NumberText::ParseInt(term.substr(at + 1)).value_or(0)};
    }
    return std::nullopt;
}

bool ConditionComparison::HoldsFor(int64_t value) const {
    switch (op) {
        case '>':
            return value > right;
        case '<':
            return value < right;
        default:
            return value == right;
    }
}
