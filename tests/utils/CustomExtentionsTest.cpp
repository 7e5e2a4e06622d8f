/*
 * Pins down three helpers: merging ordered dictionaries, searching text from a position, and
 * shuffling. The first two are checked through tables of input and expected result. The shuffles
 * draw from one shared random sequence, so those tests call SeedShuffle first and their results
 * depend on the order of the calls after it.
 */
#include "utils/CustomExtentions.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

using Dictionary = OrderedMap<std::string, int>;

TEST(CustomExtentionsMergeLeft, LaterDictionariesWinAndKeepFirstPositions) {
    const Dictionary me{{"a", 1}, {"b", 2}};
    const Dictionary second{{"b", 3}, {"c", 4}};
    const Dictionary third{{"b", 5}, {"d", 6}, {"a", 7}};

    // In the merge of three, "a" takes 7 from the last dictionary but stays first, "b" goes from 2
    // through 3 to 5, and "c" and "d" are appended in the order they were met.
    const std::pair<Dictionary, Dictionary> cases[] = {
        {CustomExtentions::MergeLeft(me), me},
        {CustomExtentions::MergeLeft(me, second), Dictionary{{"a", 1}, {"b", 3}, {"c", 4}}},
        {CustomExtentions::MergeLeft(me, Dictionary{{"b", 3}}, Dictionary{{"b", 5}}), Dictionary{{"a", 1}, {"b", 5}}},
        {CustomExtentions::MergeLeft(me, second, third), Dictionary{{"a", 7}, {"b", 5}, {"c", 4}, {"d", 6}}},
        {CustomExtentions::MergeLeft(Dictionary{}, second), second},
        {CustomExtentions::MergeLeft(me, Dictionary{}), me},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // operator== of the ordered map compares the order too.
        EXPECT_EQ(cases[i].first, cases[i].second);
    }
    // Merging builds a new dictionary and leaves its inputs as they were.
    EXPECT_EQ(me, (Dictionary{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(second, (Dictionary{{"b", 3}, {"c", 4}}));
}

TEST(CustomExtentionsIndexOf, FindsTheFirstMatchFromTheStart) {
    struct Case {
        QString text, value;
        int32_t start;
        bool ignoreCase;
        int32_t found;
    };
    // A start at or past the end finds nothing and is no error: "abc^" has length 4, so 4 and 9
    // both give -1. For "Ёл" from 1, the match at 0 is skipped and the one at 5 is found.
    const Case cases[] = {
        {"abc^", "^", 0, false, 3},
        {"abc^", "^", 3, false, 3},
        {"abc^", "^", 4, false, -1},
        {"abc^", "^", 9, false, -1},
        {"one\ntwo\n", "\n", 4, false, 7},
        {"ab", "abc", 0, false, -1},
        {"Hello", "h", 0, false, -1},
        {"Hello", "h", 0, true, 0},
        {"xHELLO", "hello", 0, true, 1},
        {"ПРИВЕТ мир", "привет", 0, true, 0},
        {"ПРИВЕТ мир", "привет", 0, false, -1},
        {"ёлка Ёлка", "Ёл", 1, true, 5},
        // 😀 takes two UTF-16 units; positions count units.
        {"x\U0001F600A", "a", 0, true, 3},
        // Deseret capital and small long I differ beyond the BMP: lowering is per code point.
        {"a\U00010400", "\U00010428", 0, true, 1},
        {"a\U00010400", "\U00010428", 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " / " << c.value.toStdString() << " from "
                                        << c.start);
        EXPECT_EQ(CustomExtentions::IndexOf(c.text, c.value, c.start, c.ignoreCase), c.found);
    }
}

TEST(CustomExtentionsIndexOf, NegativeStartIsLoggedAndSearchesFromTheBeginning) {
    Debug::Capture capture;
    EXPECT_EQ(CustomExtentions::IndexOf("^ab", "^", -2, false), 0);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "startIndex -2 below 0"));
}

namespace {

std::vector<int> ShuffledDigits() {
    std::vector<int> digits(10);
    std::iota(digits.begin(), digits.end(), 0);
    CustomExtentions::Shuffle(digits);
    return digits;
}

}  // namespace

TEST(CustomExtentionsShuffle, SeedGivesTheSamePermutation) {
    CustomExtentions::SeedShuffle(42);
    const std::vector<int> first = ShuffledDigits();
    // The exact order is fixed, so a change in the generator or in how numbers are drawn shows up
    // even if seeding still repeats itself.
    EXPECT_EQ(first, (std::vector<int>{5, 0, 6, 2, 9, 4, 1, 8, 7, 3}));
    CustomExtentions::SeedShuffle(42);
    EXPECT_EQ(ShuffledDigits(), first);
    // The sequence continues from shuffle to shuffle.
    EXPECT_NE(ShuffledDigits(), first);
}

TEST(CustomExtentionsShuffle, ShortListsDrawNothing) {
    CustomExtentions::SeedShuffle(42);
    const std::vector<int> expected = ShuffledDigits();

    CustomExtentions::SeedShuffle(42);
    std::vector<int> none;
    std::vector<std::string> one{"only"};
    // If an empty or one-element list used up a random number, the digits shuffled afterwards
    // would come out in another order than expected.
    CustomExtentions::Shuffle(none);
    CustomExtentions::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, (std::vector<std::string>{"only"}));
    EXPECT_EQ(ShuffledDigits(), expected);
}

TEST(CustomExtentionsShuffle, EveryPermutationIsEquallyLikely) {
    CustomExtentions::SeedShuffle(7);
    std::map<std::vector<char>, int> counts;
    constexpr int kShuffles = 6000;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<char> list{'a', 'b', 'c'};
        CustomExtentions::Shuffle(list);
        ++counts[list];
    }
    // A permutation that never came up has no entry in the map, so the loop below could not miss
    // it by itself.
    ASSERT_EQ(counts.size(), 6u);
    // Six permutations share 6000 shuffles, about 1000 each. The standard deviation is near 29, so
    // 150 leaves wide room, and the fixed seed makes the counts repeatable.
    for (const auto& [permutation, count] : counts)
        EXPECT_NEAR(count, kShuffles / 6, 150) << std::string(permutation.begin(), permutation.end());
}
