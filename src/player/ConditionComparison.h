#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One comparison term of a condition: a left side, one of the single-character operators
// ">", "<", "=" and a whole number. There are no two-character operators: in "money>=5" the
// operator is ">" and the right side "=5" counts as 0.
struct ConditionComparison {
    std::string left;
    char op = '=';
    int32_t right = 0;

    // None when the term holds no operator. ">" is looked for first, then "<", then "=";
    // the left side is the trimmed text before the first occurrence of that operator.
    static std::optional<ConditionComparison> Parse(std::string_view term);

    bool HoldsFor(int64_t value) const;
};
