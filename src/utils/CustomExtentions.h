#pragma once

#include "utils/OrderedMap.h"
#include "utils/ShuffleFromEnd.h"

#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>

class CustomExtentions {
public:
    // The first position at or after startIndex where value occurs in text, or -1. Positions are
    // UTF-16 units, like the game log's length. With ignoreCase each code point is lower-cased
    // before it is compared, so Cyrillic and letters beyond the BMP match across case too.
    static int32_t IndexOf(const QString& text, const QString& value, int32_t startIndex, bool ignoreCase);

    // A new dictionary: me's pairs in me's order, then each further dictionary's pairs assigned in
    // argument order. A key already present keeps its place and takes the last value given.
    template <typename K, typename V, typename... More>
    requires(std::same_as<More, OrderedMap<K, V>>&&...) static OrderedMap<K, V> MergeLeft(const OrderedMap<K, V>& me,
                                                                                          const More&... more) {
        OrderedMap<K, V> merged = me;
        (AssignAll(merged, more), ...);
        return merged;
    }

    // Shuffles in place from the end, each permutation equally likely, with the shuffle's own
    // generator (not the game rules' one). Lists of 0 or 1 elements draw nothing.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& list) {
        ShuffleFromEnd(list, rng());
    }

    // The shuffle generator is seeded from the clock on first use; tests and seeded whole-game
    // runs seed it so that shuffles repeat.
    static void SeedShuffle(uint32_t seed);

private:
    template <typename K, typename V>
    static void AssignAll(OrderedMap<K, V>& target, const OrderedMap<K, V>& source) {
        for (const auto& [key, value] : source)
            target.insert_or_assign(key, value);
    }

    static std::mt19937& rng();
};
