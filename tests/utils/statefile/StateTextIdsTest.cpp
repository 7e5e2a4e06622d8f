// The writer's table of texts already written: every text comes back with its own id however many
// the table holds, a text it was not given, however alike, is unknown, and a cleared table knows none.
#include "utils/statefile/StateTextIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The id the table knows text by, or 0 when it did not know it (it then knows it by unknownId).
std::int32_t Lookup(StateTextIds& ids, std::string text, std::int32_t unknownId) {
    // Looked up from a temporary that is gone before the next lookup: the table keeps its own bytes.
    const std::int32_t known = ids.findOrAdd(text, unknownId);
    text.assign(text.size(), '#');
    return known;
}

}  // namespace

TEST(StateTextIdsTest, EveryTextKeepsItsIdAsTheTableGrows) {
    StateTextIds ids;
    std::vector<std::string> texts = {"", "a", "ab", "abc", "ru", "en", "карта", "карта 1", "12345678", "123456789"};
    for (int i = 0; i < 3000; ++i)
        texts.push_back("переменная" + std::to_string(i));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Lookup(ids, texts[i], static_cast<std::int32_t>(i + 1)), 0) << texts[i];
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Lookup(ids, texts[i], 9999), static_cast<std::int32_t>(i + 1)) << texts[i];
}

TEST(StateTextIdsTest, ATextNotAddedIsUnknownEvenBesideItsNeighbours) {
    StateTextIds ids;
    Lookup(ids, "ru", 5);
    Lookup(ids, "карта", 6);
    Lookup(ids, "переменная10", 7);
    for (const char* other : {"", "r", "ru ", "RU", "rv", "карт", "карта!", "кбрта", "переменная1", "переменная11"})
        EXPECT_EQ(Lookup(ids, other, 8), 0) << other;
}

TEST(StateTextIdsTest, AClearedTableKnowsNoTextAndTakesNewIds) {
    StateTextIds ids;
    for (int i = 0; i < 1000; ++i)
        Lookup(ids, "текст" + std::to_string(i), i + 1);
    ids.clear();
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(Lookup(ids, "текст" + std::to_string(i), i + 2000), 0) << i;
    EXPECT_EQ(Lookup(ids, "текст7", 1), 2007);
}
