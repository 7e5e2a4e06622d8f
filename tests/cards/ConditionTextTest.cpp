/*
 * Evaluates small condition texts with a callback that decides each single term, and checks how
 * the answers are combined and which terms are asked. The grouping examples look up their answers
 * in a set of true terms, while the other evaluation tests record or count the calls, because
 * exact term text and number of calls are part of what is promised. The search for unsupported
 * two-character comparisons is tested apart, without evaluating anything.
 */
#include "cards/ConditionText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct GroupingCase {
    const char* text;
    // Terms the callback answers with true; it answers false for any term not listed.
    std::set<std::string> trueTerms;
    bool expected;
    // Lets a failing example be shown by its condition text instead of as raw bytes.
    friend void PrintTo(const GroupingCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ConditionTextGrouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(ConditionTextGrouping, CombinesPiecesWithTheLastSeparatorOfTheirLevel) {
    const GroupingCase& c = GetParam();
    const bool result =
        ConditionText::Evaluate(c.text, [&](const std::string& term) { return c.trueTerms.count(term) > 0; });
    EXPECT_EQ(result, c.expected) << c.text;
}

// An empty text or piece is true, so under AND it changes nothing: "a," is as true as a is. Under
// OR it settles the result, which makes "/a" true even when a is false. In "a,b(" the piece before
// "(" is dropped, so b being true does not help and a alone decides.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConditionTextGrouping,
    testing::Values(GroupingCase{"", {}, true}, GroupingCase{",", {}, true}, GroupingCase{"a,", {"a"}, true},
                    GroupingCase{"a,", {}, false}, GroupingCase{"  a  ", {"a"}, true},
                    // a,b/c is a OR b OR c; a/b,c is a AND b AND c
                    GroupingCase{"a,b/c", {"c"}, true}, GroupingCase{"a,b/c", {}, false},
                    GroupingCase{"a/b,c", {"a", "c"}, false}, GroupingCase{"a/b,c", {"a", "b", "c"}, true},
                    // parentheses group a level of their own
                    GroupingCase{"(a/b),c", {"b", "c"}, true}, GroupingCase{"(a/b),c", {"a", "b"}, false},
                    GroupingCase{"(a,b)", {"a"}, false}, GroupingCase{"(a,b)", {"a", "b"}, true},
                    GroupingCase{"((a))", {"a"}, true}, GroupingCase{"((a))", {}, false},
                    GroupingCase{"c/(a,b)", {"a"}, false},
                    // a leading separator adds an empty piece, which is true
                    GroupingCase{",a", {"a"}, true}, GroupingCase{"/a", {}, true},
                    // a text ending in "(" has no final piece
                    GroupingCase{"a(", {}, true}, GroupingCase{"a,b(", {"b"}, false}));

TEST(ConditionTextTest, HandsSingleTermsOverWithoutTheirParentheses) {
    std::vector<std::string> asked;
    const auto record = [&](const std::string& term) {
        asked.push_back(term);
        return true;
    };
    ConditionText::Evaluate("(x.owntime>3)", record);
    // Spaces around a term are removed and those around separators do not count. The group is
    // opened, so its two terms are asked separately and in reading order.
    ConditionText::Evaluate(" money>100 , (март / b)", record);
    EXPECT_EQ(asked, (std::vector<std::string>{"x.owntime>3", "money>100", "март", "b"}));
}

// With "," the first false already settles the result, yet all three terms are asked. A callback
// that collects or checks terms can rely on seeing each of them.
TEST(ConditionTextTest, EvaluatesEveryPieceWithoutShortCut) {
    int calls = 0;
    const bool result = ConditionText::Evaluate("a,b,c", [&](const std::string&) {
        ++calls;
        return false;
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(calls, 3);
}

TEST(ConditionTextTest, UnbalancedParenthesesKeepTheSeparatorsThatFollowInOneTerm) {
    std::vector<std::string> asked;
    const auto record = [&](const std::string& term) {
        asked.push_back(term);
        return false;
    };
    // a ")" without its "(" takes the depth below 0, where "," no longer separates
    ConditionText::Evaluate("a),b", record);
    // after a "(" without its ")" the separators stay inside the term
    ConditionText::Evaluate("(a,b", record);
    // One call per text: the comma stays inside the term, while the stray parenthesis is removed
    // from what the callback receives.
    EXPECT_EQ(asked, (std::vector<std::string>{"a,b", "a,b"}));
}

TEST(ConditionTextTest, FindsTheTwoCharacterComparisonsTheLanguageDoesNotHave) {
    EXPECT_EQ(ConditionText::FindTwoCharacterOperator("money>=100"), ">=");
    // The search covers the whole text, not just its first term.
    EXPECT_EQ(ConditionText::FindTwoCharacterOperator("a,age<=30"), "<=");
    EXPECT_EQ(ConditionText::FindTwoCharacterOperator("x!=1"), "!=");
    EXPECT_EQ(ConditionText::FindTwoCharacterOperator("x=>1"), "=>");
    // A leading "!" and single ">" or "=" are part of the language and must not be reported.
    EXPECT_EQ(ConditionText::FindTwoCharacterOperator("!биплан,money>100,x=0"), std::nullopt);
}

}  // namespace
