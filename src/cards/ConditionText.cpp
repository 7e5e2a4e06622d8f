/*
 * Evaluates a condition by recursion: each level splits its text at the separators outside
 * parentheses, drops one pair of parentheses and evaluates the pieces, until a plain term reaches
 * the caller's termTest.
 */
#include "cards/ConditionText.h"

#include "utils/UnicodeText.h"

#include <array>
#include <vector>

// The separators and parentheses are ASCII, and no byte of a multi-byte UTF-8 sequence is, so the
// scan may walk bytes.
bool ConditionText::Evaluate(std::string_view text, const TermTest& termTest) {
    if (text.empty())
        return true;
    // A text of blanks trims to nothing, skips the loop and counts as true.
    const std::string trimmed = UnicodeText::Trim(text);

    int depth = 0;
    std::string buffer;
    std::vector<bool> pieces;
    bool separated = false;
    bool anyOf = false;
    std::optional<bool> singleTerm;

    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        const bool separator = (c == ',' || c == '/') && depth == 0;
        // Only the outermost parentheses are dropped; inner ones stay in the buffer for the
        // recursive call to group by.
        if (c == '(') {
            if (depth > 0)
                buffer += c;
            ++depth;
        } else if (c == ')') {
            --depth;
            if (depth > 0)
                buffer += c;
        } else if (separator) {
            pieces.push_back(Evaluate(buffer, termTest));
            buffer.clear();
            separated = true;
            // The last separator decides for the whole level: "a,b/c" is true when any of the
            // three is.
            anyOf = c == '/';
        } else {
            buffer += c;
        }

        const bool last = i + 1 == trimmed.size();
        // A trailing separator adds no empty piece.
        if (!last || c == '(' || separator)
            continue;
        if (separated)
            pieces.push_back(Evaluate(buffer, termTest));
        else if (c == ')')
            singleTerm = Evaluate(buffer, termTest);
        else
            singleTerm = termTest(buffer);
    }

    if (!separated)
        return singleTerm.value_or(true);
    bool all = true;
    bool any = false;
    for (bool piece : pieces) {
        all = all && piece;
        any = any || piece;
    }
    return anyOf ? any : all;
}

// The order of the array decides, not the place in the text: "a!=1,b>=2" gives ">=".
std::optional<std::string_view> ConditionText::FindTwoCharacterOperator(std::string_view text) {
    static constexpr std::array<std::string_view, 4> kOperators{">=", "<=", "!=", "=>"};
    for (std::string_view op : kOperators)
        if (text.find(op) != std::string_view::npos)
            return op;
    return std::nullopt;
}
