/*
 * Checks that iteration follows insertion order and that assigning to an existing key keeps its
 * place.
 */
#include "utils/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

TEST(OrderedMap, KeepsInsertionOrderAndAssignsInPlace) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    map["c"] = 3;
    map["b"] = 9;
    std::string order;
    for (const auto& [key, value] : map)
        order += key + std::to_string(value);
    EXPECT_EQ(order, "b9a2c3");
    EXPECT_TRUE(map.erase("a"));
    // Erasing an absent key reports false.
    EXPECT_FALSE(map.erase("a"));
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.find("x"), nullptr);
}
