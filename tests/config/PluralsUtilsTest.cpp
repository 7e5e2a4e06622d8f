/*
 * Checks the class, 0, 1, 2 or 5, that a count falls into for choosing a word form. GetPlurals
 * goes by the last digits and ignores the sign, while PluralsForLanguage does so for Russian and
 * follows a simpler rule for English.
 */
#include "config/PluralsUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PluralsUtils, ClassesCountsByTheirLastDigits) {
    const struct {
        // 11 to 14 are exceptions: 21 gives 1 but 11 gives 5. The minimum ends in 48 and gives 5,
        // though its absolute value does not fit in 32 bits.
        int32_t count;
        int32_t plural;
    } cases[] = {{0, 0},
                 {1, 1},
                 {21, 1},
                 {-21, 1},
                 {101, 1},
                 {3, 2},
                 {22, 2},
                 {104, 2},
                 {-4, 2},
                 {11, 5},
                 {14, 5},
                 {112, 5},
                 {25, 5},
                 {100, 5},
                 {-11, 5},
                 {std::numeric_limits<int32_t>::min(), 5},
                 {std::numeric_limits<int32_t>::max(), 5}};
    for (const auto& c : cases)
        EXPECT_EQ(PluralsUtils::GetPlurals(c.count), c.plural) << c.count;
}

TEST(PluralsUtils, EnglishTakesTheSingularOnlyForOne) {
    const struct {
        int32_t count;
        // Zero keeps its own class, 1 and -1 are singular, and the other counts give 5, even 21.
        int32_t english;
        int32_t russian;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {-1, 1, 1}, {2, 5, 2}, {21, 5, 1}, {101, 5, 1}, {11, 5, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(PluralsUtils::PluralsForLanguage(c.count, "en"), c.english) << c.count;
        EXPECT_EQ(PluralsUtils::PluralsForLanguage(c.count, "ru"), c.russian) << c.count;
    }
}

}  // namespace
