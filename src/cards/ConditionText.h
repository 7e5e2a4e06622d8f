#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The grammar of the condition texts of cards and achievements: pieces separated by "," (and)
// and "/" (or), grouped by parentheses. Within one parenthesis level every piece combines with
// the operator of the level's last separator, so data that means another grouping uses
// parentheses. What a single term means is the caller's (the player's variables and flags).
class ConditionText {
public:
    ConditionText() = delete;

    // Called with one term: a text without separators or enclosing parentheses.
    using TermTest = std::function<bool(const std::string& term)>;

    // An empty text is true. Every piece is evaluated: there is no short cut.
    static bool Evaluate(std::string_view text, const TermTest& termTest);

    // The first two-character comparison (">=", "<=", "!=", "=>") written in a condition. The
    // language has none: ">=" reads as ">" with a right side that counts as 0, so such a text in
    // the card data is a data error worth a warning.
    static std::optional<std::string_view> FindTwoCharacterOperator(std::string_view text);
};
