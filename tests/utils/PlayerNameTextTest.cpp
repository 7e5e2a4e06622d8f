/*
 * Checks how a typed player name is reduced to plain, short text, with markup and control
 * characters removed.
 */
#include "utils/PlayerNameText.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerNameText, KeepsANameLiteralTrimmedAndShort) {
    // The limit is 24 code points, not bytes. Trimming also follows the cut: 23 letters, a blank
    // and "b" are cut after the blank, which then goes too.
    const struct {
        const char* name;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"blanks around, no-break ones too", "\u00A0 Анна  ", "Анна"},
        {"control characters", "Ан\tна\x01\n", "Анна"},
        {"a bidirectional override", "Anna\u202Eevil", "Annaevil"},
        {"a text variable", "@player", "player"},
        {"a colour and a rich-text tag", "^R<color=#FF0000>Red</color>", "Rcolor=#FF0000Red/color"},
        {"24 code points, Cyrillic counted as one each", std::string("Ж") + std::string(30, 'a'),
         std::string("Ж") + std::string(23, 'a')},
        {"a cut that ends in a blank", std::string(23, 'a') + " b", std::string(23, 'a')},
        {"nothing left", " \t@^ ", ""},
        {"inner blanks stay", "Анна Мария", "Анна Мария"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerNameText::Clean(c.typed), c.kept) << c.name;
}

}  // namespace
