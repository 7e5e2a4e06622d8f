/*
 * Measures how many single-character edits separate two texts and picks the closest of a list of
 * names within a limit. Texts are first split into characters, then compared with a one-row
 * distance table.
 */
#include "utils/EditDistance.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

constexpr std::size_t kMostEdits = 2;

// Each character of the text as the bytes it is written with: equal characters give equal values.
std::vector<std::uint32_t> Characters(std::string_view text) {
    std::vector<std::uint32_t> characters;
    characters.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A UTF-8 continuation byte joins the character before it: D1 8F becomes the single value
        // 0xD18F. Four bytes just fill the 32 bits.
        if ((byte & 0xC0) == 0x80 && !characters.empty())
            characters.back() = characters.back() << 8 | byte;
        else
            characters.push_back(byte);
    }
    return characters;
}

}  // namespace

std::size_t EditDistance::Between(std::string_view a, std::string_view b) {
    const std::vector<std::uint32_t> from = Characters(a);
    const std::vector<std::uint32_t> to = Characters(b);
    // One row of the table of distances between the prefixes, kept as it is filled in.
    std::vector<std::size_t> row(to.size() + 1);
    // Turning an empty prefix into the first j characters takes j insertions.
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t replaced = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            // Saves the value of the previous row before it is overwritten; the next column needs
            // it as its diagonal.
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, replaced});
        }
    }
    return row.back();
}

std::optional<std::string_view> EditDistance::Nearest(std::string_view name, std::span<const std::string_view> names) {
    const std::size_t length = Characters(name).size();
    std::optional<std::string_view> nearest;
    // An exclusive limit: 4 characters give 2, so one edit is accepted; 5 give 3, so two are. An
    // empty name gives 0 and matches nothing.
    std::size_t nearestDistance = std::min(kMostEdits + 1, (length + 1) / 2);
    for (const std::string_view candidate : names) {
        const std::size_t distance = Between(name, candidate);
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}
