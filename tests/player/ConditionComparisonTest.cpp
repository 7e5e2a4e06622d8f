/*
 * Checks how a condition term is split into a name, an operator and a number, and how the result
 * is then held against a value. Parse looks for '>' first, then '<', then '=', wherever they stand
 * in the term, and returns nothing when it finds none.
 */
#include "player/ConditionComparison.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ComparisonCase {
    const char* term;
    const char* left;
    char op;
    int32_t right;
    // GoogleTest finds this by argument lookup and names a failing case by its term.
    friend void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << '"' << c.term << '"'; }
};

class ConditionComparisonParse : public testing::TestWithParam<ComparisonCase> {};

TEST_P(ConditionComparisonParse, TakesTheFirstOperatorInTheOrderGreaterLessEqual) {
    const ComparisonCase& c = GetParam();
    const auto comparison = ConditionComparison::Parse(c.term);
    ASSERT_TRUE(comparison.has_value()) << c.term;
    EXPECT_EQ(comparison->left, c.left);
    EXPECT_EQ(comparison->op, c.op);
    EXPECT_EQ(comparison->right, c.right);
}

// Spaces around both sides are trimmed, and a right side that is not a number counts as 0. In
// "a=b>2" the '>' wins although '=' comes earlier, which leaves "a=b" as the name.
INSTANTIATE_TEST_SUITE_P(Examples, ConditionComparisonParse,
                         testing::Values(ComparisonCase{"money>100", "money", '>', 100},
                                         ComparisonCase{" age < 30 ", "age", '<', 30},
                                         ComparisonCase{"x=0", "x", '=', 0}, ComparisonCase{"x=-3", "x", '=', -3},
                                         // no two-character operators: the right side "=100" is no number
                                         ComparisonCase{"money>=100", "money", '>', 0},
                                         ComparisonCase{"a=b>2", "a=b", '>', 2},
                                         ComparisonCase{"owntime>x", "owntime", '>', 0}));

TEST(ConditionComparisonTest, TermsWithoutOperatorAreNoComparison) {
    EXPECT_FALSE(ConditionComparison::Parse("биплан").has_value());
    EXPECT_FALSE(ConditionComparison::Parse("").has_value());
}

// The comparisons are strict, so 100 does not satisfy "money>100". The low 32 bits of both 1 << 40
// and 1 << 32 are zero, so narrowing the value to 32 bits would turn each into 0 and reverse its
// result.
TEST(ConditionComparisonTest, ComparesSignedSixtyFourBitValues) {
    const auto greater = ConditionComparison::Parse("money>100");
    EXPECT_TRUE(greater->HoldsFor(150));
    EXPECT_FALSE(greater->HoldsFor(100));
    EXPECT_TRUE(greater->HoldsFor(int64_t{1} << 40));
    EXPECT_TRUE(ConditionComparison::Parse("expense<-5")->HoldsFor(-6));
    EXPECT_TRUE(ConditionComparison::Parse("x=0")->HoldsFor(0));
    EXPECT_FALSE(ConditionComparison::Parse("x=0")->HoldsFor(int64_t{1} << 32));
}

}  // namespace
