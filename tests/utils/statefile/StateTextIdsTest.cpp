// The writer's table of texts already written: every text comes back with its own id however many
// the table holds, and a text it was not given, however alike, is unknown.
#include "utils/statefile/StateTextIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::int32_t Find(const StateTextIds& ids, const std::string& text) { return ids.find(text, StateTextIds::Hash(text)); }

void Add(StateTextIds& ids, std::string text, std::int32_t id) {
    // Added from a temporary that is gone before the lookups: the table keeps its own bytes.
    ids.add(text, StateTextIds::Hash(text), id);
    text.assign(text.size(), '#');
}

}  // namespace

TEST(StateTextIdsTest, EveryTextKeepsItsIdAsTheTableGrows) {
    StateTextIds ids;
    std::vector<std::string> texts = {"", "a", "ab", "ru", "en", "карта", "карта 1"};
    for (int i = 0; i < 3000; ++i)
        texts.push_back("переменная" + std::to_string(i));
    for (std::size_t i = 0; i < texts.size(); ++i)
        Add(ids, texts[i], static_cast<std::int32_t>(i + 1));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Find(ids, texts[i]), static_cast<std::int32_t>(i + 1)) << texts[i];
}

TEST(StateTextIdsTest, ATextNotAddedIsUnknownEvenBesideItsNeighbours) {
    StateTextIds ids;
    EXPECT_EQ(Find(ids, "ru"), 0);
    Add(ids, "ru", 5);
    Add(ids, "карта", 6);
    for (const char* other : {"", "r", "ru ", "RU", "карт", "карта!"})
        EXPECT_EQ(Find(ids, other), 0) << other;
}
