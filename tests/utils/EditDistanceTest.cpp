/*
 * Checks the edit distance between two strings and the search for the known name nearest to a
 * mistyped one. The second builds on the idea of the first but may answer with nothing when no
 * name is close enough.
 */
#include "utils/EditDistance.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace {

TEST(EditDistance, CountsTheCharactersPutInTakenOutOrChanged) {
    // Swapping neighbours is no single edit, so "ab" to "ba" costs 2.
    const struct {
        std::string_view a;
        std::string_view b;
        std::size_t distance;
    } cases[] = {
        {"", "", 0},
        {"money", "money", 0},
        {"", "age", 3},
        {"monex", "money", 1},
        {"incom", "income", 1},
        {"loanSumMax", "loanSumMin", 2},
        {"kitten", "sitting", 3},
        {"ab", "ba", 2},
        // A Cyrillic letter is one character, not its two bytes.
        {"работа", "робота", 1},
        {"дети", "", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EditDistance::Between(c.a, c.b), c.distance) << c.a << " / " << c.b;
        // The distance must be the same in both directions.
        EXPECT_EQ(EditDistance::Between(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}

TEST(EditDistance, TheNearestNameIsOneThatIsCloseOrNone) {
    constexpr std::array<std::string_view, 7> known = {"income", "time", "loanSumMin",    "loanSumMax",
                                                       "money",  "age",  "gameDifficulty"};
    // "ag" is one edit from "age", but 1 is not fewer than half of 2, so nothing is suggested; for
    // "tim" 1 is below 1.5 and "time" is found. "loanSumM" is two edits from both loan names, and
    // the one listed first wins.
    const struct {
        std::string_view name;
        std::optional<std::string_view> nearest;
    } cases[] = {
        {"loanSumMaz", "loanSumMax"},
        {"incomf", "income"},
        {"monex", "money"},
        {"gameDifficultx", "gameDifficulty"},
        {"Income", "income"},
        // Of equal distance, the first known.
        {"loanSumM", "loanSumMin"},
        // Too far: two edits at the most, and fewer than half the name's characters.
        {"zzzz", std::nullopt},
        {"ag", std::nullopt},
        {"tim", "time"},
        {"monetary", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditDistance::Nearest(c.name, known), c.nearest) << c.name;
}

}  // namespace
