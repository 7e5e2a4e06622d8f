#pragma once

#include "cards/Card.h"

#include <string>

// A check of the condition texts of packaged cards. The condition language has no two-character
// comparisons: "money>=100" reads as "money>" a right side that counts as 0, so such a text in the
// card data is a data error, reported when the card database loads (the condition keeps its meaning).
class CardConditionCheck {
public:
    CardConditionCheck() = delete;

    // Logs a warning naming the card for each of its conditions (its own need and shield and those
    // of its options, upgrades and delayed events) written with ">=", "<=", "!=" or "=>". The number
    // of such conditions.
    static int WarnAboutTwoCharacterComparisons(const Card& card);
};
