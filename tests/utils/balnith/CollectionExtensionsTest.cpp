/*
 * Checks the collection helpers on vectors and on OrderedMap, from shuffling and sorting to
 * filling, slicing and logging. Reseeding the shared Random generator tells its users apart:
 * Shuffle has to leave the sequence untouched, while the helper named Random has to follow it.
 * Equality of two OrderedMap objects takes order into account, so comparing dictionaries checks
 * the order of the pairs as well as their content.
 */
#include "utils/balnith/BalnithEngineExtensions.h"

#include "engine/Debug.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using BalnithEngine::Extensions::BalnithEngineExtensions;
using Dictionary = OrderedMap<std::string, int>;

TEST(BalnithCollections, ShuffleKeepsEveryElementAndLeavesTheGameGeneratorAlone) {
    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> shuffled = list;

    // Seed, shuffle and draw, then seed again and draw: equal numbers mean that the shuffle took
    // nothing from the shared generator. If it did, each shuffle would shift the numbers that
    // later draws get from a fixed seed.
    Random::Seed(7);
    BalnithEngineExtensions::Shuffle(shuffled);
    const uint32_t next = Random::NextUInt();
    Random::Seed(7);
    EXPECT_EQ(next, Random::NextUInt());

    std::vector<int> sorted = shuffled;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, list);
    // Fifty elements left in their order by chance: about once in 3e64 shuffles.
    EXPECT_NE(shuffled, list);

    std::vector<int> one{42};
    BalnithEngineExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(BalnithCollections, ADictionaryShuffleIsANewDictionaryOfTheSamePairs) {
    Dictionary dictionary;
    for (int i = 0; i < 40; ++i)
        dictionary.insert_or_assign("k" + std::to_string(i), i);

    const Dictionary shuffled = BalnithEngineExtensions::Shuffle(dictionary);

    ASSERT_EQ(shuffled.size(), dictionary.size());
    // -1 marks a missing key and cannot pass for a value, as those run from 0 to 39. With equal
    // sizes this proves that the pairs are the same, so the inequality below can come from their
    // order alone.
    for (const auto& [key, value] : dictionary)
        EXPECT_EQ(shuffled.find(key) ? *shuffled.find(key) : -1, value) << key;
    EXPECT_NE(shuffled, dictionary);
}

TEST(BalnithCollections, SortsByKeyOrByValueKeepingEqualValuesInOrder) {
    const Dictionary dictionary{{"c", 2}, {"a", 3}, {"d", 1}, {"b", 2}};

    EXPECT_EQ(BalnithEngineExtensions::SortByKey(dictionary), (Dictionary{{"a", 3}, {"b", 2}, {"c", 2}, {"d", 1}}));
    // "c" and "b" share the value 2. "c" was inserted first and stays first, although by key it
    // would come after "b".
    EXPECT_EQ(BalnithEngineExtensions::SortByValue(dictionary), (Dictionary{{"d", 1}, {"c", 2}, {"b", 2}, {"a", 3}}));
}

TEST(BalnithCollections, PopulateFillsOrResizesByCount) {
    std::vector<int> array{1, 2, 3};
    EXPECT_EQ(BalnithEngineExtensions::Populate(array, 9), (std::vector<int>{9, 9, 9}));

    struct Case {
        int32_t count;
        std::vector<int> expected;
    };
    // The count sets the length and every element gets the value, old ones included: 2 gives {7,
    // 7}, not {1, 2}. Zero empties the array, and a negative count leaves it as it was.
    const Case cases[] = {
        {0, {}},
        {-1, {1, 2, 3}},
        {2, {7, 7}},
        {5, {7, 7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(BalnithEngineExtensions::Populate(std::vector<int>{1, 2, 3}, c.count, 7), c.expected);
    }
    EXPECT_EQ(BalnithEngineExtensions::Populate(3, std::string("x")), (std::vector<std::string>{"x", "x", "x"}));
    // With no array to fall back on, a negative count gives an empty result.
    EXPECT_TRUE(BalnithEngineExtensions::Populate(-2, 1).empty());
}

TEST(BalnithCollections, PopulateNullValuesFillsOnlyTheEmptyElements) {
    using Maybe = std::optional<int>;
    std::vector<Maybe> array{1, std::nullopt, 3, std::nullopt};
    EXPECT_EQ(BalnithEngineExtensions::PopulateNullValues(array, Maybe(0)), (std::vector<Maybe>{1, 0, 3, 0}));

    // Growing to 3 keeps the 1 and puts 5 both in the empty element and in the added one. With a
    // negative count nothing is filled, so the empty element stays empty.
    EXPECT_EQ(BalnithEngineExtensions::PopulateNullValues(std::vector<Maybe>{1, std::nullopt}, 3, Maybe(5)),
              (std::vector<Maybe>{1, 5, 5}));
    EXPECT_EQ(BalnithEngineExtensions::PopulateNullValues(std::vector<Maybe>{std::nullopt}, -1, Maybe(5)),
              (std::vector<Maybe>{std::nullopt}));
    EXPECT_TRUE(BalnithEngineExtensions::PopulateNullValues(std::vector<Maybe>{1}, 0, Maybe(5)).empty());
    EXPECT_EQ(BalnithEngineExtensions::PopulateNullValues(2, Maybe(4)), (std::vector<Maybe>{4, 4}));
}

TEST(BalnithCollections, AddFirstAndAddLastMakeALongerCopy) {
    const std::vector<int> array{1, 2};
    EXPECT_EQ(BalnithEngineExtensions::AddFirst(array, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(BalnithEngineExtensions::AddLast(array, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BalnithEngineExtensions::AddLast(std::vector<int>{}, 3), std::vector<int>{3});
    EXPECT_EQ(array, (std::vector<int>{1, 2}));
}

TEST(BalnithCollections, SliceCopiesARangeAndRefusesOneOutside) {
    const std::vector<int> array{0, 1, 2, 3, 4};
    EXPECT_EQ(BalnithEngineExtensions::Slice(array, 1, 3), (std::vector<int>{1, 2, 3}));
    // An empty slice may begin right at the end, at index 5 of five elements, but index 6 is
    // refused below even with a count of 0. {3, 3} is refused because it would reach index 5.
    EXPECT_EQ(BalnithEngineExtensions::Slice(array, 5, 0), std::vector<int>{});
    EXPECT_EQ(BalnithEngineExtensions::Slice(array, 0, 5), array);

    const std::pair<int32_t, int32_t> refused[] = {{-1, 1}, {0, -1}, {3, 3}, {6, 0}};
    for (const auto& [index, count] : refused)
        EXPECT_THROW(BalnithEngineExtensions::Slice(array, index, count), std::invalid_argument)
            << index << " " << count;
}

TEST(BalnithCollections, RandomDrawsFromTheGameGeneratorAndNothingFromAnEmptyArray) {
    const std::vector<int> array{10, 20, 30, 40};
    Random::Seed(3);
    const int expected = array[static_cast<std::size_t>(Random::Range(0, 4))];
    // The helper has to repeat the draw made above, so the generator is put back to the same
    // start. Otherwise it would go on with the next number and could pick another element.
    Random::Seed(3);
    EXPECT_EQ(BalnithEngineExtensions::Random(array), expected);
    EXPECT_EQ(BalnithEngineExtensions::Random(std::vector<int>{}), std::nullopt);
}

TEST(BalnithCollections, LogWritesEachElementInOrder) {
    Debug::Capture capture;
    BalnithEngineExtensions::Log(std::vector<std::string>{"first", "second"});
    BalnithEngineExtensions::Log(std::vector<int>{3});

    // Ends the test if the number of lines is wrong, since the indexing below needs all three.
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0].text, "first");
    EXPECT_EQ(capture.lines()[1].text, "second");
    EXPECT_EQ(capture.lines()[2].text, "3");
}

}  // namespace
