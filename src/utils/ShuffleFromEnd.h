#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>

// The shuffle both extension classes use, each with its own generator: in place from the end,
// while n > 1 draw k in 0 to n - 1, then n = n - 1 and swap k and n. Lists of 0 or 1 elements draw
// nothing.
template <std::ranges::random_access_range List, class Generator>
void ShuffleFromEnd(List& list, Generator& generator) {
    const auto first = std::ranges::begin(list);
    for (auto n = static_cast<std::size_t>(std::ranges::size(list)); n > 1;) {
        // Multiply-shift maps the 32-bit draw onto 0..n-1 without a division and the same way with
        // every standard library (count below 2^32).
        const auto k = static_cast<std::size_t>((static_cast<uint64_t>(static_cast<uint32_t>(generator())) * n) >> 32);
        --n;
        std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(k), first + static_cast<std::ptrdiff_t>(n));
    }
}
